/*
 * These tests cover the registry of framework services and the static properties through which a
 * game reaches them. A service registers as it is added, and Main's start then copies the
 * registered ones into the properties, so a property stays null until that start has run. Lookups
 * by type or name ask the registry directly and need no Main. The registry is static and outlives
 * an engine, which is why the tests that build their own engine shut it down at their end.
 */
#include "framework/registry/main.h"

#include "engine/assets/scene_manager.h"
#include "framework/ability/ability_manager.h"
#include "framework/command/command_manager.h"
#include "framework/entity/entity_manager.h"
#include "framework/events/event_bus.h"
#include "framework/events/observer.h"
#include "framework/localization/localization_manager.h"
#include "framework/native/native_manager.h"
#include "framework/native/performance.h"
#include "framework/network/network_manager.h"
#include "framework/network/web_request_manager.h"
#include "framework/pool/pool_manager.h"
#include "framework/registry/game_configs.h"
#include "framework/registry/type_names.h"
#include "framework/resources/resource_manager.h"
#include "framework/resources/scene_manager.h"
#include "framework/save/save_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/state/state_machine.h"
#include "framework/timer/time_manager.h"
#include "framework/ui/ui_manager.h"
#include "tests/framework/framework_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

// Adds nothing to its base, so the exact type is the one thing that tells the two apart in a
// lookup.
class DerivedPool : public Zorv::PoolManager {};

// Turns a typed reference into one of the common base type, so that one table can hold and compare
// services of unrelated classes.
template <class T>
engine::Ref<GameFrameworkComponent> Base(const engine::Ref<T>& service) {
  return engine::Ref<GameFrameworkComponent>(service.get());
}

using MainTest = tests::FrameworkTest;

TEST_F(MainTest, StartFillsEachPropertyWithTheFirstServiceOfItsExactType) {
  engine::Ref<EventBus> bus = Add<EventBus>();
  // The second bus is refused with a logged message, and the first keeps the place.
  Add<EventBus>("second");
  engine::Ref<DerivedPool> derived = Add<DerivedPool>();
  Add<Main>("Main");
  t.Step();
  EXPECT_EQ(Main::EventBus(), bus);
  EXPECT_TRUE(t.log().Contains("Game Framework component type EventBus is already exist."));
  EXPECT_EQ(Main::Pool(), nullptr) << "a subclass is not the service it derives from";
  EXPECT_EQ(Main::GetFrameworkComponent<DerivedPool>(), derived);
  EXPECT_EQ(Main::Observer(), nullptr) << "a missing service is a null property, without a message";
  EXPECT_TRUE(t.log().Contains("Init Components Done!"));
  // The first bus and the derived pool count; the refused second bus and Main itself do not.
  EXPECT_EQ(Main::RegisteredCount(), 2u);
}

TEST_F(MainTest, EachServiceOfTheFrameworkLandsInItsProperty) {
  const struct {
    engine::Ref<GameFrameworkComponent> service;
    // A plain function pointer is enough, since the lambdas in the table capture nothing. The
    // property is read when the pointer is called, after Main's start, and not while the table is
    // being filled.
    engine::Ref<GameFrameworkComponent> (*property)();
  } slots[] = {
      {.service = Base(Add<Zorv::Observer>()), .property = [] { return Base(Main::Observer()); }},
      {.service = Base(Add<EventBus>()), .property = [] { return Base(Main::EventBus()); }},
      {.service = Base(Add<StateMachine>()), .property = [] { return Base(Main::State()); }},
      {.service = Base(Add<Zorv::PoolManager>()), .property = [] { return Base(Main::Pool()); }},
      {.service = Base(Add<Zorv::CommandManager>()), .property = [] { return Base(Main::Command()); }},
      {.service = Base(Add<Zorv::SceneManager>()), .property = [] { return Base(Main::Scene()); }},
      {.service = Base(Add<ResourceManager>()), .property = [] { return Base(Main::Res()); }},
      {.service = Base(Add<SaveManager>()), .property = [] { return Base(Main::Save()); }},
      {.service = Base(Add<NetworkManager>()), .property = [] { return Base(Main::Network()); }},
      {.service = Base(Add<WebRequestManager>()), .property = [] { return Base(Main::WebRequest()); }},
      {.service = Base(Add<GameConfigs>()), .property = [] { return Base(Main::Configs()); }},
      {.service = Base(Add<UIManager>()), .property = [] { return Base(Main::UI()); }},
      {.service = Base(Add<Zorv::SoundManager>()), .property = [] { return Base(Main::Sound()); }},
      {.service = Base(Add<LocalizationManager>()), .property = [] { return Base(Main::Localization()); }},
      {.service = Base(Add<EntityManager>()), .property = [] { return Base(Main::Entity()); }},
      {.service = Base(Add<TimeManager>()), .property = [] { return Base(Main::Time()); }},
      {.service = Base(Add<AbilityManager>()), .property = [] { return Base(Main::Ability()); }},
      {.service = Base(Add<Zorv::Performance>()), .property = [] { return Base(Main::Performance()); }},
      {.service = Base(Add<Zorv::NativeManager>()), .property = [] { return Base(Main::Native()); }},
  };
  Add<Main>("Main")->Start();  // by hand: no service runs a start of its own (no check of the network)
  for (const auto& slot : slots) {
    // Without this check a null service would equal a null property and pass, and the typeid below
    // would have nothing to look at.
    ASSERT_TRUE(slot.service);
    EXPECT_EQ(slot.property(), slot.service) << Zorv::FullTypeName(typeid(*slot.service));
  }
}

TEST_F(MainTest, GetByNameMatchesTheFullOrTheSimpleName) {
  engine::Ref<Zorv::PoolManager> pool = Add<Zorv::PoolManager>();
  engine::Ref<GameConfigs> configs = Add<GameConfigs>();
  EXPECT_EQ(Main::Get("PoolManager"), pool.get());
  EXPECT_EQ(Main::Get("Zorv.PoolManager"), pool.get());
  EXPECT_EQ(Main::Get("GameConfigs"), configs.get());
  // Part of a name is no match: it has to be the whole simple name or the whole full name.
  EXPECT_EQ(Main::Get("Pool"), nullptr);
}

TEST_F(MainTest, ADestroyedServiceIsSkippedAndNoLongerBlocksItsType) {
  engine::Ref<Zorv::Observer> first = Add<Zorv::Observer>();
  Add<Main>("Main");
  t.Step();
  ASSERT_EQ(Main::Observer(), first);
  engine::Destroy(&first->gameObject());
  // The property reads null right after the destroy, with no further step and no new start of
  // Main.
  EXPECT_EQ(Main::Observer(), nullptr);
  EXPECT_EQ(Main::Get("Observer"), nullptr);
  engine::Ref<Zorv::Observer> replacement = Add<Zorv::Observer>();
  // Asks the registry and not the property, because no start of Main has run since the replacement
  // was added.
  EXPECT_EQ(Main::GetFrameworkComponent<Zorv::Observer>(), replacement);
  EXPECT_FALSE(t.log().Contains("is already exist"));
}

TEST_F(MainTest, ShutdownEmptiesTheRegistryButKeepsTheProperties) {
  engine::Ref<EventBus> bus = Add<EventBus>();
  Add<Main>("Main");
  t.Step();
  Main::Shutdown(ShutdownType::None);
  EXPECT_TRUE(t.log().Contains("Shutdown Game Framework (None)..."));
  EXPECT_EQ(Main::RegisteredCount(), 0u);
  // The shutdown clears the registry alone; the bus object still lives, so the property still
  // leads to it.
  EXPECT_EQ(Main::EventBus(), bus);
  // The first bus is still alive here, yet it does not block the new one, because the registry no
  // longer lists it.
  engine::Ref<EventBus> again = Add<EventBus>("again");
  EXPECT_EQ(Main::GetFrameworkComponent<EventBus>(), again) << "a type may register afresh after a shutdown";
}

TEST_F(MainTest, ShutdownQuitEmptiesTheRegistryBeforeAskingToQuit) {
  Add<EventBus>();
  Main::Shutdown(ShutdownType::Quit);
  EXPECT_EQ(Main::RegisteredCount(), 0u);
  // No step lies between the call and this check, so the request must be made within the shutdown
  // itself.
  EXPECT_TRUE(t.world().quitRequested());
}

// Uses a plain test with its own engine, because the reload needs a scene that exists as a file in
// an assets folder.
TEST(MainRestart, ReloadsTheActiveSceneWhoseServicesRegisterAfresh) {
  RegisterFrameworkTypes();
  // Drops what earlier tests in the same process may have left in the static registry, which would
  // upset the count below.
  Main::Shutdown(ShutdownType::None);
  // Declared before the engine, so it is destroyed after it and the folder outlasts its user.
  tests::TempFolder assets;
  assets.Write("Scenes/build.json", R"(["Game"])");
  assets.Write(
      "Scenes/Game.json",
      R"({"objects": [{"name": "Services", "components": [{"type": "EventBus"}, {"type": "Main"}]}]})");
  tests::TestEngine t(assets.path());
  ASSERT_NE(t.scenes().BuildSceneNow("Game", engine::LoadMode::Single), nullptr);
  // Runs the start of the scene's Main, which fills the property read next.
  t.Step();
  const engine::Ref<EventBus> first = Main::EventBus();
  ASSERT_TRUE(first);
  Main::Shutdown(ShutdownType::Restart);
  // Gives the engine frames to swap the scenes and run the start of the new Main.
  t.RunFrames(2);
  EXPECT_FALSE(first) << "the old scene is gone";
  EXPECT_TRUE(Main::EventBus()) << "the reloaded scene's bus registered and its Main took it";
  // The scene holds one bus, and Main is not counted. A count of 2 would mean that the old bus was
  // still listed.
  EXPECT_EQ(Main::RegisteredCount(), 1u);
  Main::Shutdown(ShutdownType::None);
}

TEST(MainSurvival, MainWithTheSwitchOnOutlivesASceneLoad) {
  RegisterFrameworkTypes();
  tests::TempFolder assets;
  assets.Write("Scenes/build.json", R"(["Game", "Next"])");
  // Two objects differ in the switch alone: with it true the object outlives the load, and without
  // it the object goes with its scene.
  assets.Write("Scenes/Game.json", R"({"objects": [{"name": "Kept", "components": [{"type": "Main",
      "isDestroyingOnLoad": true}]}, {"name": "Plain", "components": [{"type": "Main"}]}]})");
  assets.Write("Scenes/Next.json", R"({"objects": []})");
  tests::TestEngine t(assets.path());
  ASSERT_NE(t.scenes().BuildSceneNow("Game", engine::LoadMode::Single), nullptr);
  t.Step();
  const engine::Ref<Main> kept = t.world().FindFirstObjectByType<Main>();
  ASSERT_TRUE(kept);
  // The search could have returned either Main, so this makes sure that the one followed through
  // the load has the switch on.
  ASSERT_TRUE(kept->isDestroyingOnLoad);
  t.scenes().LoadScene("Next");
  t.RunFrames(2);
  EXPECT_TRUE(kept);
  std::vector<engine::Ref<Main>> mains;
  t.world().FindObjectsByType(mains);
  // Counting after the load proves the other half: the reference above shows that one stayed, the
  // count that the other left.
  EXPECT_EQ(mains.size(), 1u) << "the Main without the switch went with its scene";
  Main::Shutdown(ShutdownType::None);
}

TEST_F(MainTest, RefusesANullComponent) {
  // A null is reported in the log and neither throws nor crashes.
  Main::Register(nullptr);
  EXPECT_TRUE(t.log().Contains("Game Framework component is invalid."));
}

}  // namespace
