/*
 * Checks loading and unloading of scenes by name and by build index, alone, side by side and in
 * the background. The fixture writes two scenes whose objects carry a Marker, and Names lists the
 * markers alive, so a test can see which objects came through a load. A requested load shows its
 * effect after a frame, which is why the tests step the engine before they look.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/types.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

class Marker : public Component {
 public:
  bool keep = false;
  // Reads keep, so the fields from the scene file have to be filled in before Awake runs.
  void Awake() override {
    if (keep) DontDestroyOnLoad(gameObject());
  }
  void Describe(Fields& f) override { f("keep", keep); }
};

struct SceneManagerTest : ::testing::Test {
  tests::TempFolder assets;
  std::unique_ptr<tests::TestEngine> t;
  SceneManagerTest() {
    Types::Register<Marker>("Marker");
    // The position in this list is the build index: Splash is 0 and Game is 1.
    assets.Write("Scenes/build.json", R"(["Splash", "Game"])");
    assets.Write("Scenes/Splash.json", R"({"objects": [
      {"name": "keeper", "components": [{"type": "Marker", "keep": true}]},
      {"name": "splash", "components": [{"type": "Marker"}]}]})");
    assets.Write("Scenes/Game.json",
                 R"({"objects": [{"name": "game", "components": [{"type": "Marker"}]}]})");
    t = std::make_unique<tests::TestEngine>(assets.path());
  }
  std::vector<std::string> Names() {
    std::vector<Ref<Marker>> all;
    t->world().FindObjectsByType(all);
    std::vector<std::string> names;
    names.reserve(all.size());
    for (auto& m : all) names.push_back(m->gameObject().name());
    return names;
  }
};

TEST_F(SceneManagerTest, ALoadAloneReplacesTheSceneButKeepsWhatSurvivesLoads) {
  ASSERT_TRUE(t->scenes().LoadScene(0));
  t->Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"keeper", "splash"}));
  ASSERT_TRUE(t->scenes().LoadScene("Game"));
  t->Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"keeper", "game"}));
  EXPECT_EQ(t->scenes().activeScene()->name(), "Game");
  EXPECT_EQ(t->scenes().activeScene()->buildIndex(), 1);
}

// With activation held back, progress stops at 0.9 and the old scene stays active; the last tenth
// belongs to the activation.
TEST_F(SceneManagerTest, ABackgroundLoadWaitsForActivation) {
  t->scenes().LoadScene("Splash");
  t->Step();
  auto load = t->scenes().LoadSceneAsync(1);
  load->allowSceneActivation = false;
  // The limit of 2000 rounds lets a load that never gets there fail the check below instead of
  // hanging the run.
  for (int i = 0; i < 2000 && load->progress() < 0.9f; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the file is read on another thread
    t->Step();
  }
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  t->RunFrames(3);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(t->scenes().activeScene()->name(), "Splash");
  load->allowSceneActivation = true;
  t->Step();
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(t->scenes().activeScene()->name(), "Game");
}

TEST_F(SceneManagerTest, AddedScenesStayTogetherAndUnloadAlone) {
  t->scenes().LoadScene("Splash");
  // Both loads are asked for before a single step, and the one added keeps Splash as the active
  // scene.
  t->scenes().LoadScene("Game", LoadMode::Additive);
  t->Step();
  EXPECT_EQ(Names().size(), 3u);
  EXPECT_EQ(t->scenes().activeScene()->name(), "Splash");
  t->scenes().UnloadScene("Game");
  t->Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"keeper", "splash"}));
}

TEST_F(SceneManagerTest, AnUnknownSceneIsRefusedWithALine) {
  EXPECT_FALSE(t->scenes().LoadScene("Nowhere"));
  // Two scenes are listed, so the valid indices are 0 and 1.
  EXPECT_FALSE(t->scenes().LoadScene(7));
  EXPECT_TRUE(t->log().Contains("build index 7"));
}

}  // namespace
}  // namespace engine
