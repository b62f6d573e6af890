/*
 * Runs abilities through a manager and two separate cooldown mechanisms in simulated time. The
 * manager holds a list, activates entries by kind or index and updates the active ones each step.
 * Its own StartCooldown only announces a start and an end, whereas CooldownAbility sets
 * isOnCooldown, which makes the manager refuse activation until the countdown clears it. The
 * fixture owns the abilities, and the managers are handed references to them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/ability/ability_manager.h"
#include "framework/ability/cooldown_ability.h"
#include "tests/support/test_engine.h"

namespace {

// Counts its updates and can run a callback inside one, which lets a test change the manager's
// list while the manager is going through it.
class Fireball : public Ability {
 public:
  int updates = 0;
  std::function<void()> onUpdate;
  void UpdateAbility(engine::GameObject& /*user*/) override {
    ++updates;
    if (onUpdate) onUpdate();
  }
};
// Differs in type only, so that activation by kind also meets a derived kind.
class BigFireball : public Fireball {};
class Shield : public Ability {
 public:
  void UpdateAbility(engine::GameObject& /*user*/) override {}
};

struct AbilityTest : ::testing::Test {
  // Declared first so that the engine exists before the objects below are created and is destroyed
  // after them.
  tests::TestEngine t;
  engine::Ref<engine::GameObject> services = engine::GameObject::Create("Services");
  engine::Ref<AbilityManager> manager = services->AddComponent<AbilityManager>();
  engine::Ref<CooldownAbility> cooldowns = services->AddComponent<CooldownAbility>();
  std::vector<std::unique_ptr<Ability>> owned;

  template <class T>
  engine::Ref<T> Make(float cooldown = 0) {
    auto ability = std::make_unique<T>();
    ability->cooldownTime = cooldown;
    // The Ref is taken before ownership moves into owned. The ability itself stays at the same
    // address when the vector grows, so earlier Refs remain good until the fixture ends.
    engine::Ref<T> ref(ability.get());
    owned.push_back(std::move(ability));
    return ref;
  }
};

TEST_F(AbilityTest, ActivatesByKindTheFirstNotOnCooldown) {
  auto resting = Make<BigFireball>();
  resting->isOnCooldown = true;
  auto first = Make<Fireball>();
  auto second = Make<Fireball>();
  for (engine::Ref<Ability> a :
       {engine::Ref<Ability>(resting), engine::Ref<Ability>(first), engine::Ref<Ability>(second)}) {
    manager->AddAbility(a);
  }
  // Adding an ability that is already listed changes nothing, so the count stays at three.
  manager->AddAbility(first);
  EXPECT_EQ(manager->abilities().size(), 3u);
  manager->ActivateAbility<Fireball>();
  EXPECT_FALSE(resting->IsActive());
  EXPECT_TRUE(first->IsActive());
  EXPECT_FALSE(second->IsActive());
  manager->ActivateAbility(3);  // one past the end
  manager->ActivateAbility(0);  // on cooldown
  EXPECT_FALSE(resting->IsActive());
  manager->ActivateAbility(2);
  // Both first and second are active here, and deactivating by kind ends just one of them, the
  // earlier in the list.
  manager->DeactivateAbility<Fireball>();
  EXPECT_FALSE(first->IsActive());
  EXPECT_TRUE(second->IsActive());
  t.RunFrames(2);
  EXPECT_EQ(second->updates, 2);
  EXPECT_EQ(first->updates, 0);
}

TEST_F(AbilityTest, AbilitiesMayBeAddedAndRemovedFromTheirOwnUpdate) {
  auto a = Make<Fireball>();
  auto b = Make<Fireball>();
  auto c = Make<Shield>();
  manager->AddAbility(a);
  manager->AddAbility(b);
  // Activated directly, without the manager, yet the manager still updates them because they are
  // in its list.
  a->Activate(*services);
  b->Activate(*services);
  // a is updated first and, from inside that update, removes b and itself and adds c. That leaves
  // c alone in the list, and b loses its turn although it was active when the step began.
  a->onUpdate = [&] {
    manager->RemoveAbility(b);
    manager->RemoveAbility(a);
    manager->AddAbility(c);
  };
  t.Step();
  EXPECT_EQ(a->updates, 1);
  EXPECT_EQ(b->updates, 0);  // removed before its turn
  EXPECT_EQ(manager->abilities().size(), 1u);
  t.Step();
  EXPECT_EQ(a->updates, 1);
}

TEST_F(AbilityTest, TheServiceCooldownAnnouncesStartAndEndInGameTime) {
  auto fireball = Make<Fireball>(1.0f);
  std::vector<std::string> heard;
  fireball->OnAbilityCooldownStarted.Add([&] { heard.emplace_back("start"); });
  fireball->OnAbilityCooldownEnded.Add([&] { heard.emplace_back("end"); });
  manager->StartCooldown(fireball);
  EXPECT_EQ(heard, (std::vector<std::string>{"start"}));
  // The ability was not added to the manager, so its cooldown runs without that. At 0.9 s of 1.0 s
  // only the start has been heard; at 1.1 s the end has followed.
  t.RunFor(0.9);
  EXPECT_EQ(heard.size(), 1u);
  t.RunFor(0.2);
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "end"}));
  EXPECT_FALSE(fireball->isOnCooldown);  // that mechanism leaves the flag alone
}

TEST_F(AbilityTest, ACooldownCountdownRefusesActivationUntilItEnds) {
  auto fireball = Make<Fireball>(0.5f);
  manager->AddAbility(fireball);
  cooldowns->StartCooldown(fireball);
  EXPECT_TRUE(fireball->isOnCooldown);
  t.RunFor(0.25);
  cooldowns->StartCooldown(fireball);  // already counting: no second countdown, no restart
  // About 0.25 s of the 0.5 s is left. A restart would show 0.5 s here, and would still have 0.1 s
  // to go after the 0.4 s run below.
  const float left = cooldowns->Remaining(fireball);
  EXPECT_LT(left, 0.3f);
  manager->ActivateAbility(0);
  EXPECT_FALSE(fireball->IsActive());
  t.RunFor(0.4);
  EXPECT_FALSE(fireball->isOnCooldown);
  EXPECT_FALSE(cooldowns->IsCountingDown(fireball));
  manager->ActivateAbility(0);
  EXPECT_TRUE(fireball->IsActive());
  cooldowns->StartCooldown(fireball);  // a new countdown may start
  EXPECT_TRUE(cooldowns->IsCountingDown(fireball));
}

TEST_F(AbilityTest, AZeroCooldownEndsInItsFirstStep) {
  auto fireball = Make<Fireball>(0);
  cooldowns->StartCooldown(fireball);
  // No frame runs in between, so a zero cooldown is set and cleared within the StartCooldown call
  // itself.
  EXPECT_FALSE(fireball->isOnCooldown);
  EXPECT_FALSE(cooldowns->IsCountingDown(fireball));
}

TEST_F(AbilityTest, ACountdownCutShortReleasesItsAbility) {
  // Each way stops a countdown of 1.0 s after 0.1 s. The flag must be cleared at that moment,
  // because no countdown is left to do it later and the ability would stay refused.
  const struct {
    const char* way;
    std::function<void(engine::GameObject&, CooldownAbility&)> cut;
  } ways[] = {
      {.way = "object deactivated",
       .cut = [](engine::GameObject& o, CooldownAbility&) { o.SetActive(false); }},
      {.way = "component destroyed",
       .cut = [](engine::GameObject&, CooldownAbility& c) { engine::Destroy(&c); }},
      {.way = "object destroyed",
       .cut = [](engine::GameObject& o, CooldownAbility&) { engine::Destroy(&o); }},
      {.way = "disabled, then destroyed",
       .cut =
           [](engine::GameObject& o, CooldownAbility& c) {
             c.SetEnabled(false);
             engine::Destroy(&o);
           }},
  };
  for (const auto& way : ways) {
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Cooldowns");
    engine::Ref<CooldownAbility> countdown = holder->AddComponent<CooldownAbility>();
    auto fireball = Make<Fireball>(1.0f);
    countdown->StartCooldown(fireball);
    t.RunFor(0.1);
    way.cut(*holder, *countdown);
    EXPECT_FALSE(fireball->isOnCooldown) << way.way;
    // Three of the ways destroy the component, so only the deactivated object goes on to be
    // switched back on and used again.
    if (!countdown) continue;
    holder->SetActive(true);
    countdown->StartCooldown(fireball);
    EXPECT_TRUE(countdown->IsCountingDown(fireball)) << way.way << ": a new countdown may start";
  }
  auto fireball = Make<Fireball>(0.5f);
  cooldowns->StartCooldown(fireball);
  // Disabling the component, unlike deactivating its object, does not cut the countdown: 0.6 s is
  // enough for the 0.5 s to run out.
  cooldowns->SetEnabled(false);
  t.RunFor(0.6);
  EXPECT_FALSE(fireball->isOnCooldown) << "a disabled component's countdown runs on and ends";
}

}  // namespace
