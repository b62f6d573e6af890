/*
 * Sends bursts of coin icons from one UI point to another and checks sounds, pulses, completion
 * and pooling. SpawnImageBuilder collects the settings and starts the burst on the UIMoveEffect
 * instance, which takes its icons from the pool group "icon". The icons scatter around the start,
 * fly to the target, and give a clink and a heavy pulse on arrival before going back to the pool.
 * Settings persist from one burst to the next.
 */
#include <algorithm>

#include "engine/ui/graphic.h"
#include "framework/effects/spawn_image_builder.h"
#include "framework/native/native_manager.h"
#include "tests/framework/ui/ui_fixture.h"

namespace {

using engine::AudioEventKind;

class CoinBurstTest : public tests::UiTest {
 protected:
  CoinBurstTest() {
    Add<Zorv::PoolManager>("Pools");
    Add<Zorv::NativeManager>("Native");
    engine::GameObject& soundObject = *engine::GameObject::Create("Sound");
    // The object is inactive while the component is added, so the sound data is in place before it
    // is switched on.
    soundObject.SetActive(false);
    soundObject.AddComponent<Zorv::SoundManager>()->soundDataSO =
        t.assets().LoadData<SoundData>("Data/Sounds");
    soundObject.SetActive(true);
    engine::GameObject& coin =
        t.world().CreateTemplateObject("Coin", nullptr, std::make_unique<engine::RectTransform>());
    coin.AddComponent<engine::RawImage>();
    effect = engine::CreateUiObject("CoinEffect").AddComponent<UIMoveEffect>();
    effect->iconClones = {coin};
    // StartUi comes before the counter and the start point, as both are created under the hud.
    StartUi(std::make_unique<ListUIPopupSO>());
    engine::GameObject& counter = engine::CreateUiObject("Counter", &hud->transform());
    counter.transform().SetPosition({900, 1800, 0});
    target = counter.transform();
    engine::GameObject& earned = engine::CreateUiObject("Earned", &hud->transform());
    earned.transform().SetPosition({540, 900, 0});
    from = earned.transform();
  }
  size_t Clinks() {
    const auto plays = t.sounds().Clips(AudioEventKind::Play);
    return static_cast<size_t>(std::count(plays.begin(), plays.end(), "coin_add"));
  }
  size_t HeavyPulses() {
    const auto& pulses = t.pulses().pulses();
    return static_cast<size_t>(std::count(pulses.begin(), pulses.end(), engine::Pulse::Heavy));
  }

  engine::Ref<UIMoveEffect> effect;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> from;
};

TEST_F(CoinBurstTest, EveryIconArrivesWithAClinkAndAPulseAfterTheCompletionHasRun) {
  ASSERT_EQ(UIMoveEffect::Instance(), effect);
  int completed = 0;
  // Starts at a count that cannot pass the check below, so a completion that never ran would not
  // look like zero clinks.
  size_t clinksAtCompletion = 99;
  SpawnImageBuilder()
      .SetIndexIcon(0)
      .SetStartTransform(*from)
      .SetEndPoint(*target)
      .SetOnCompleted([&] {
        ++completed;
        clinksAtCompletion = Clinks();
      })
      .BuildWithTransform();
  t.RunFor(2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(clinksAtCompletion, 0u) << "the completion runs once the last icon is sent off, before arrivals";
  // No number of coins was set, so this is the default of ten, with one clink and one pulse for
  // each.
  EXPECT_EQ(Clinks(), 10u);
  EXPECT_EQ(HeavyPulses(), 10u);
  engine::Ref<engine::GameObject> icons = Main::Pool()->GroupObject("icon");
  ASSERT_TRUE(icons);
  EXPECT_EQ(Main::Pool()->FindPool("icon", *effect->iconClones[0])->CountUsedItems(), 0)
      << "all back in the pool";
}

TEST_F(CoinBurstTest, SettingsStayForLaterBurstsAndStraightFlightsEndOnTheTarget) {
  int completed = 0;
  SpawnImageBuilder()
      .SetStartTransform(*from)
      .SetEndPoint(*target)
      .SetNumberOfCoins(3)
      .SetUseJump(false)
      .SetOnCompleted([&] { ++completed; })
      .BuildWithTransform();
  t.RunFor(2);
  // Nothing is set this time, so the start, target, count of 3, straight flight and completion all
  // come from the first burst. That gives 3 + 3 = 6 clinks and a second completion.
  SpawnImageBuilder().BuildWithTransform();
  t.RunFor(2);
  EXPECT_EQ(Clinks(), 6u);
  EXPECT_EQ(completed, 2) << "the earlier completion runs again";
  auto& pool = *Main::Pool()->FindPool("icon", *effect->iconClones[0]);
  // Icons back in the pool keep their last position, so it shows where each flight ended.
  for (const auto& icon : pool.GetAllItems()) {
    const glm::vec3 at = icon.As<engine::GameObject>()->transform().position();
    EXPECT_NEAR(at.x, 900, 0.01f);
    EXPECT_NEAR(at.y, 1800, 0.01f);
  }
}

TEST_F(CoinBurstTest, WithoutTheDropEachIconStandsAtItsScatterPointAtOnce) {
  effect->isDrop = false;
  // The delay of 5 s is far longer than the 0.2 s run, so no icon has left for the target when the
  // positions are read.
  effect->delayMove = 5;  // keeps the icons where they scattered
  SpawnImageBuilder().SetStartTransform(*from).SetEndPoint(*target).SetNumberOfCoins(4).BuildWithTransform();
  t.RunFor(0.2);
  auto& pool = *Main::Pool()->FindPool("icon", *effect->iconClones[0]);
  ASSERT_EQ(pool.Count(), 4);
  for (const auto& icon : pool.GetAllItems()) {
    const glm::vec3 at = icon.As<engine::GameObject>()->transform().position();
    // The scatter is up to 30 to either side of the start at (540, 900), but vertically only 20 to
    // 30 below it, so y lies between 870 and 880.
    EXPECT_GE(at.x, 540 - 30);
    EXPECT_LE(at.x, 540 + 30);
    EXPECT_GE(at.y, 900 - 30);
    EXPECT_LE(at.y, 900 - 20);
  }
}

}  // namespace
