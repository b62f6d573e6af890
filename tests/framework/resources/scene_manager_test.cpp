/*
 * These tests check which callbacks the framework's scene manager raises, and in what order, for
 * its immediate, asynchronous and timed loads, and that unloading raises none. A listener beside
 * the manager writes the callbacks into a list, which the tests compare whole, so an extra or
 * repeated call fails as well as a missing one. Both sit on an object kept across loads, while the
 * scene called Menu starts as the active one.
 */
#include "framework/resources/scene_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "tests/framework/resources/resources_fixture.h"

namespace Zorv {
namespace {

// Listens to every loading callback and writes them down.
class Listener : public engine::Component {
 public:
  std::vector<std::string> heard;
  // Starts below the valid range, so a value of 0 or more proves that progress was reported.
  float lastProgress = -1;
  void Watch(SceneManager& scenes) {
    scenes.OnLoadingStart = engine::Delegate<void()>::Bind(*this, [this] { heard.emplace_back("start"); });
    scenes.OnLoadingProgress =
        engine::Delegate<void(float)>::Bind(*this, [this](float p) { lastProgress = p; });
    scenes.OnLoadingComplete =
        engine::Delegate<void()>::Bind(*this, [this] { heard.emplace_back("complete"); });
    // The reason is stored behind a prefix in the same list, so one comparison checks the order
    // and the message together.
    scenes.OnLoadingFailed = engine::Delegate<void(const std::string&)>::Bind(
        *this, [this](const std::string& why) { heard.push_back("failed: " + why); });
  }
};

struct SceneManagerTest : ::testing::Test, fixtures::ResourcesFixture {
  engine::Ref<SceneManager> scenes;
  engine::Ref<Listener> listener;
  SceneManagerTest() {
    // Built first, so each test begins with a loaded scene, which the tests of a repeated load
    // rely on.
    t->scenes().BuildSceneNow("Menu", engine::LoadMode::Single);
    engine::Ref<engine::GameObject> services = engine::GameObject::Create("Services");
    engine::DontDestroyOnLoad(*services);  // so that its routines see loads alone through
    scenes = services->AddComponent<SceneManager>();
    listener = services->AddComponent<Listener>();
    listener->Watch(*scenes);
  }
  std::vector<std::string>& heard() const { return listener->heard; }
  std::string Active() { return t->scenes().activeScene()->name(); }
};

TEST_F(SceneManagerTest, AnAsyncLoadReportsProgressThenCompletes) {
  scenes->LoadSceneAsync("Game", engine::LoadMode::Additive);
  // The start is raised inside the call, before the engine has made a single step.
  EXPECT_EQ(heard(), (std::vector<std::string>{"start"}));
  StepUntil([&] { return heard().size() > 1; });
  EXPECT_EQ(heard(), (std::vector<std::string>{"start", "complete"}));
  EXPECT_GE(listener->lastProgress, 0);
  EXPECT_TRUE(t->log().Contains("Loading progress: "));
  EXPECT_TRUE(scenes->HasScene("Game"));
  EXPECT_FALSE(scenes->HasScene("game"));  // letter case counts
}

TEST_F(SceneManagerTest, ALoadedSceneOnlyFailsAndTheTwoLoadersDifferInTheStart) {
  scenes->LoadSceneAsync("Menu");
  // The asynchronous loader checks first and so raises no start, while the immediate one below
  // raises the start and then fails.
  EXPECT_EQ(heard(), (std::vector<std::string>{"failed: Scene already loaded: Menu"}));
  heard().clear();
  scenes->LoadScene("Menu");
  EXPECT_EQ(heard(), (std::vector<std::string>{"start", "failed: Scene already loaded: Menu"}));
}

TEST_F(SceneManagerTest, LoadSceneCompletesAtOnceAndSwitchesAtTheFrameEnd) {
  scenes->LoadScene("Game");
  EXPECT_EQ(heard(), (std::vector<std::string>{"start", "complete"}));
  // Complete has been raised, yet the old scene is still active: the switch waits for the next
  // step.
  EXPECT_EQ(Active(), "Menu");
  t->Step();
  EXPECT_EQ(Active(), "Game");
  heard().clear();
  scenes->LoadScene("Nowhere");
  EXPECT_EQ(heard(), (std::vector<std::string>{"start", "failed: Failed to load scene: Nowhere"}));
}

TEST_F(SceneManagerTest, LoadOnTimeLoadsTheSceneAloneAndWaitsForTheTimeToo) {
  scenes->LoadSceneOnTime("Game", 1.0f);
  EXPECT_EQ(heard(), (std::vector<std::string>{"start"}));
  StepUntil([&] { return Active() == "Game"; });
  EXPECT_EQ(Active(), "Game");
  EXPECT_EQ(t->world().scenes().size(), 1u);  // alone
  EXPECT_EQ(heard().size(), 1u);              // loaded, but the time is not up
  // With the 0.5 seconds here and the 0.6 below, 1.1 seconds pass after the load, just over the
  // 1.0 asked for. Complete must come in the second stretch.
  t->RunFor(0.5);
  EXPECT_EQ(heard().size(), 1u);
  t->RunFor(0.6);
  EXPECT_EQ(heard(), (std::vector<std::string>{"start", "complete"}));
}

TEST_F(SceneManagerTest, LoadOnTimeOfASceneThatCannotLoadFailsAndNeverCompletes) {
  // The first name has no scene at all, and the second has a file that cannot be built. Both must
  // end in the same message.
  for (const std::string name : {"Nowhere", "Broken"}) {
    heard().clear();
    scenes->LoadSceneOnTime(name, 0.2f);
    StepUntil([&] { return heard().size() > 1; });
    // Runs well past the 0.2 seconds asked for, so a completion raised by the timer alone would
    // show up in the list.
    t->RunFor(0.5);
    EXPECT_EQ(heard(), (std::vector<std::string>{"start", "failed: Failed to load scene: " + name}));
  }
}

TEST_F(SceneManagerTest, UnloadsAnAddedScene) {
  // Loaded through the engine's own manager, so the listener hears nothing and its list is still
  // empty for the check below.
  t->scenes().BuildSceneNow("Game", engine::LoadMode::Additive);
  scenes->UnloadScene("Game");
  t->RunFrames(2);
  EXPECT_FALSE(scenes->HasScene("Game"));
  EXPECT_TRUE(t->log().Contains("Scene unloaded: Game"));
  EXPECT_TRUE(heard().empty());  // unloading raises no callback
  // The scene is gone by now, so the second unload is an error, reported in the log.
  scenes->UnloadScene("Game");
  EXPECT_TRUE(t->log().Contains("Error Failed to unload scene: Game"));
}

}  // namespace
}  // namespace Zorv
