// Every example started in its own scene, its keys pressed and its buttons clicked, and what it does checked
// in its objects and in the log lines that its panel shows.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/platform/headless_screen.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "framework/ability/ability_manager.h"
#include "framework/entity/entity_manager.h"
#include "framework/logging/logg.h"
#include "framework/pool/pool_manager.h"
#include "framework/registry/main.h"
#include "framework/save/save_manager.h"
#include "framework/state/state_machine.h"
#include "framework/timer/time_manager.h"
#include "framework/ui/ui_manager.h"
#include "samples/examples/ability_examples.h"
#include "samples/examples/character_example.h"
#include "samples/examples/command_examples.h"
#include "samples/examples/data_example.h"
#include "samples/examples/entity_example.h"
#include "samples/examples/event_examples.h"
#include "samples/examples/example_panel.h"
#include "samples/examples/example_session.h"
#include "samples/examples/loading_example.h"
#include "samples/examples/ui_examples.h"
#include "tests/support/test_engine.h"

namespace tests {
namespace {

using engine::Key;

// One example running headless, driven the way a developer drives it.
class Driver {
 public:
  // The member order matters here: t is declared first, so its world exists when the graphics,
  // input and UI systems are built on it. The session comes last, once those systems are in place.
  // The 0.1 s run gives the example its first frames, so a case starts with a scene that is
  // already going.
  explicit Driver(const Example& example)
      : screen_({1080, 1920}), graphics_(t.world(), screen_, nullptr), input_(t.world()), ui_(t.world()) {
    session_ = std::make_unique<ExampleSession>(t.engine(), example);
    Run(0.1);
  }
  // Press and release each get a frame of their own, so two presses of the same key in a row stay
  // two separate presses. One call therefore moves the game on by two frames.
  void Press(Key key) {
    input_.QueueKey(key, true);
    t.Step();
    input_.QueueKey(key, false);
    t.Step();
  }
  // Clicks the panel's button of that label.
  void Click(const std::string& label) {
    engine::Transform* at = session_->panel()->transform().Find("Buttons/" + label);
    // A failed assertion leaves only this method: the case that called Click goes on with its next
    // line.
    ASSERT_NE(at, nullptr) << label;
    // The event is invoked directly, without a cast through the UI, so this shows what the button
    // does and not whether a tap could reach it.
    at->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    t.Step();
  }
  void Run(double seconds) { t.RunFor(seconds); }
  // Frames until the line is logged, giving a background load's reader thread real time to work.
  bool RunUntilLogged(std::string_view line, size_t count = 1) {
    // Gives up after 2000 frames, which with the sleeps is at least four seconds of real time. The
    // count covers the whole log and not just lines added since the call, so waiting for a second
    // load means asking for 2.
    for (int frame = 0; frame < 2000 && Count(line) < count; ++frame) {
      t.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return Count(line) >= count;
  }
  template <class T>
  engine::Ref<T> Find() {
    return t.world().FindFirstObjectByType<T>(true);
  }
  size_t Count(std::string_view line) const { return t.log().Count(line); }
  bool Logged(std::string_view line) const { return t.log().Contains(line); }
  std::string PanelLog() { return session_->panel()->logText->text(); }
  const ExampleSession& session() const { return *session_; }

  // Must stay the first data member: the systems below hold on to its world, and members are
  // destroyed in reverse order, so the engine goes last.
  TestEngine t;

 private:
  engine::HeadlessScreen screen_;
  engine::Graphics graphics_;
  engine::InputState input_;
  engine::UiSystem ui_;
  // Declared last so that the example is torn down first, while the engine, input and UI are still
  // alive.
  std::unique_ptr<ExampleSession> session_;
};

// The name does three jobs: it looks up the example, it names the scene file in the catalogue
// test, and it becomes the suffix of the test's name, so it may hold only letters and digits.
struct ExampleCase {
  const char* name;
  // An ASSERT inside it returns from the lambda alone; the common checks in the test body still
  // run afterwards.
  std::function<void(Driver&)> play;
};

const ExampleCase kCases[] = {
    {"SkillAbilityExample",
     [](Driver& d) {
       auto ab = d.Find<SkillAbilityExample>()->ab;
       ASSERT_TRUE(ab);
       EXPECT_EQ(Main::Ability()->abilities().size(), 1u);
       d.Press(Key::Num1);
       EXPECT_TRUE(ab->IsActive());
       ASSERT_TRUE(ab->fireball);
       d.Press(Key::Num2);
       EXPECT_FALSE(ab->IsActive());
       EXPECT_FALSE(ab->fireball);
       d.Press(Key::Num1);
       // A second reference to the same fireball, held apart from the ability's own, so the check
       // below is about the object itself and not about the ability having let go of it.
       auto fireball = ab->fireball;
       d.Run(5.2);
       EXPECT_FALSE(fireball) << "a fireball burns out after five seconds";
     }},
    {"PlayerSkillExample",
     [](Driver& d) {
       auto ab = d.Find<PlayerSkillExample>()->ability;
       d.Press(Key::Num1);
       EXPECT_TRUE(ab->IsActive());
       EXPECT_TRUE(ab->fireball);
     }},
    {"GameCommandExample",
     [](Driver& d) {
       auto player = d.Find<PlayerCommandExample>();
       const glm::vec3 start = player->transform().position();
       d.Press(Key::W);
       d.Press(Key::W);
       EXPECT_EQ(d.Count("Player moved to"), 2u);
       const glm::vec3 moved = player->transform().position();
       // Not strictly greater, because the random step may be zero.
       EXPECT_GE(moved.x, start.x);
       EXPECT_FLOAT_EQ(moved.x - start.x, moved.y - start.y) << "a step is (1, 1, 1) times one random value";
       // Two undos for two moves, and the position must match the start exactly, without a
       // tolerance.
       d.Press(Key::Z);
       d.Press(Key::Z);
       EXPECT_EQ(player->transform().position(), start);
       d.Press(Key::Z);  // nothing left to undo
       EXPECT_EQ(player->transform().position(), start);
     }},
    {"DataExample",
     [](Driver& d) {
       EXPECT_TRUE(Main::Save()->PlayerPrefs().GetBool("Test"));
       // Loading has to come before the first save, since the message depends on nothing having
       // been saved yet.
       d.Press(Key::L);
       EXPECT_TRUE(d.Logged("No player saved yet"));
       d.Press(Key::S);
       d.Press(Key::S);  // overwrites the same three entries
       EXPECT_TRUE(std::filesystem::exists(Main::Save()->Json().GetPath("Player")));
       EXPECT_TRUE(std::filesystem::exists(Main::Save()->File().GetPath("player")));
       d.Press(Key::L);
       EXPECT_TRUE(d.Logged("Player Name -> Player 1"));
       EXPECT_TRUE(d.Logged("Player Score -> 100"));
       d.Press(Key::D);
       EXPECT_FALSE(Main::Save()->PlayerPrefs().GetObject<DataPlayerExample>("Player"));
       d.Click("Test save");
       EXPECT_TRUE(d.Logged("Test Saved"));
       EXPECT_TRUE(d.Logged("Test Loaded -> TessadasdtName 123123"));
       const std::string saved = Main::Save()->Json().GetPath("Player").string();
       // Searching backwards from position 0 can match only at the start, so this tests that the
       // path begins with the data folder.
       EXPECT_EQ(saved.rfind(d.t.dataFolder().string(), 0), 0u)
           << "saves go to the run's data folder: " << saved;
     }},
    {"EntityDemo",
     [](Driver& d) {
       EXPECT_EQ(Main::Entity()->GetAll().size(), 5u);
       EXPECT_FALSE(d.Logged("Attackerrrrrrr"));
       // With the constructor's 0.1 s this reaches about 1.2 s, past the first attack. The next
       // run takes it to about 4.3 s, by which time one of the five entities has been removed.
       d.Run(1.1);
       EXPECT_TRUE(d.Logged("Attackerrrrrrr"));
       d.Run(3.1);
       EXPECT_EQ(Main::Entity()->GetAll().size(), 4u);
       std::vector<engine::Ref<HeroExample>> heroes;
       d.t.world().FindObjectsByType(heroes);
       // Five objects against the four entities counted above: the removed one is still found in
       // the world.
       EXPECT_EQ(heroes.size(), 5u) << "removing forgets the entity; its object stays";
     }},
    {"EventBusExample",
     [](Driver& d) {
       d.Press(Key::Num1);
       d.Press(Key::Num1);
       EXPECT_TRUE(d.Logged("Score Updated! ->  1"));
       EXPECT_TRUE(d.Logged("Score Updated! ->  2"));
       EXPECT_EQ(d.Find<EventBusExample>()->score, 2);
     }},
    {"BotStateExample",
     [](Driver& d) {
       auto group = Main::State()->GetGroup("BotStateExample");
       ASSERT_TRUE(group);
       EXPECT_EQ(Main::State()->CurrentState()->StateName(), "BotIdleStateExample");
       d.Press(Key::Z);
       EXPECT_EQ(Main::State()->CurrentState()->StateName(), "BotAttackStateExample");
       d.Press(Key::X);
       EXPECT_EQ(Main::State()->CurrentState()->StateName(), "BotDieStateExample");
     }},
    {"FlowgameExample",
     [](Driver& d) {
       EXPECT_EQ(Main::State()->CurrentState()->StateName(), "MenuStateExample");
       // The order carries the proof: the example starts in the menu state, so the last step means
       // something only because two other states came before it. The first pair spells out the
       // type that the other two braces take.
       for (auto [key, state] : {std::pair{Key::A, "PauseStateExample"},
                                 {Key::S, "IngameStateExample"},
                                 {Key::D, "MenuStateExample"}}) {
         d.Press(key);
         EXPECT_EQ(Main::State()->CurrentState()->StateName(), state);
       }
       d.Press(Key::E);
       EXPECT_FALSE(Main::State()->GetGroup("FollowGame"));
     }},
    {"ObserverExample",
     [](Driver& d) {
       d.Press(Key::Num0);
       EXPECT_TRUE(d.Logged("Score Updated! ->  1"));
       EXPECT_EQ(d.Find<ObserverExample>()->score, 1);
     }},
    {"PoolingExample",
     [](Driver& d) {
       EXPECT_TRUE(Main::Pool()->GroupObject("Bullet"));
       // Long enough for a one-second release timer to fire if the prepared bullets had one.
       d.Run(1.5);
       EXPECT_FALSE(d.Logged("does not contain")) << "the bullets made ready do not release themselves";
       // Must come before Space, which is what creates the "Sphere" group.
       d.Press(Key::G);  // no "Sphere" pool yet: nothing handed out
       EXPECT_FALSE(Main::Pool()->GroupObject("Sphere"));
       d.Press(Key::Space);
       auto group = Main::Pool()->GroupObject("Sphere");
       ASSERT_TRUE(group);
       ASSERT_EQ(group->transform().childCount(), 1u);
       auto& sphere = group->transform().GetChild(0)->gameObject();
       EXPECT_TRUE(sphere.activeSelf());
       const glm::vec3 at = sphere.transform().position();
       // The x position is a whole number from -5 to 4, so one of ten values; comparing with its
       // floor rules out fractions.
       EXPECT_TRUE(at.x >= -5 && at.x <= 4 && at.x == std::floor(at.x)) << at.x;
       d.Run(1.1);
       EXPECT_FALSE(sphere.activeSelf()) << "back in the pool a second later";
       d.Press(Key::G);
       // Still one child after a second request: a new object would have made it two.
       EXPECT_EQ(group->transform().childCount(), 1u) << "the pooled sphere is reused";
       EXPECT_TRUE(sphere.activeSelf());
     }},
    {"CharacterExample",
     [](Driver& d) {
       auto character = d.Find<CharacterExample>();
       EXPECT_FLOAT_EQ(character->GetStat("Defense"), 10);
       d.Press(Key::Num2);
       // The base of 10 raised by 0.255 of itself is 10 * 1.255 = 12.55. The tolerance allows for
       // float rounding.
       EXPECT_NEAR(character->GetStat("Defense"), 12.55f, 1e-4);
       EXPECT_TRUE(d.Logged("Percent modifier of 0.255 applied to Defense. New value: 12.55"));
       // The changed stat is already in the preferences after the key press, with no separate save
       // step.
       EXPECT_NEAR(d.t.engine().prefs().GetFloat("DefenseSave"), 12.55f, 1e-4);
       d.Press(Key::Num8);
       EXPECT_TRUE(d.Logged("All stats reset to base values."));
     }},
    {"TimeExample",
     [](Driver& d) {
       d.Click("Test");
       // The extra 0.05 s keeps the check clear of the tick at two seconds, so that frame rounding
       // cannot decide the count.
       d.Run(2.05);
       EXPECT_EQ(d.Count("Tick"), 2u);
       d.Click("Pause");
       d.Run(2);
       EXPECT_EQ(d.Count("Tick"), 2u) << "paused";
       d.Click("Resume");
       // Three ticks are left after the first two. Five seconds would leave room for two more, so
       // a timer that ignored its loop limit would show up here.
       d.Run(5);
       EXPECT_EQ(d.Count("Tick"), 5u) << "five loops, then done";
       for (const char* line : {"All timers paused.", "All timers resumed."}) EXPECT_TRUE(d.Logged(line));
       // The new timer is removed before its first tick; the 1.5 s that follow would otherwise
       // bring the count to 6.
       d.Click("Test");
       d.Click("Remove");
       d.Run(1.5);
       EXPECT_EQ(d.Count("Tick"), 5u);
       d.Click("Clear");
       // This line was logged by the Remove click, not by Clear: the log keeps everything since
       // the start.
       EXPECT_TRUE(d.Logged("Timer removed."));
       EXPECT_TRUE(d.Logged("All timers cleared."));
     }},
    {"UIFlowExample",
     [](Driver& d) {
       EXPECT_TRUE(d.Logged("HomeUIExample Initialize"));
       auto home = d.Find<HomeUIExample>();
       ASSERT_TRUE(home);
       EXPECT_TRUE(home->IsShowing());
       d.Click("Start");
       auto ingame = d.Find<IngameUIExample>();
       EXPECT_TRUE(ingame->IsShowing());
       EXPECT_FALSE(home->IsShowing());
       d.Press(Key::Space);
       d.Run(0.5);
       auto win = d.Find<WinPopupExample>();
       ASSERT_TRUE(win) << "made from Popups/PopupWin";
       EXPECT_TRUE(win->IsShowing());
       d.Press(Key::B);
       // Short of the popup's one second, so it is still showing; the 1.5 s further down bring it
       // to about 1.8 s and past its end.
       d.Run(0.3);
       auto res = d.Find<PopupResExample>();
       ASSERT_TRUE(res);
       EXPECT_TRUE(res->IsShowing());
       EXPECT_TRUE(win->IsShowing()) << "made by path, it is in no history that the new popup could hide";
       d.Run(1.5);
       EXPECT_FALSE(res->IsShowing()) << "the timed popup hides itself after a second";
       d.Click("Home");
       EXPECT_TRUE(home->IsShowing());
     }},
    {"LoadingExample",
     [](Driver& d) {
       auto loading = d.Find<LoadingExample>();
       d.Press(Key::N);
       EXPECT_TRUE(d.Logged("Loading Start"));
       // Loading needs real time as well as frames, so a plain Run could end too early. The wait
       // is asserted because the checks below need the loaded scene.
       ASSERT_TRUE(d.RunUntilLogged("Loading Complete"));
       d.Run(0.1);
       EXPECT_TRUE(d.t.scenes().activeScene() && d.t.scenes().activeScene()->name() == "Gameplay");
       ASSERT_TRUE(loading) << "it lives on Main's object, which survives the load";
       // Kept as the floor for the second load, whose progress is compared with it below.
       const float first = loading->percentage;
       EXPECT_TRUE(d.session().panel()) << "the panel survives the load";
       d.Press(Key::M);
       d.Run(0.2);
       // Sprite renderers stand for the Gameplay scene here, so this holds only while the
       // example's own scene and panel have none.
       EXPECT_FALSE(d.t.world().FindFirstObjectByType<engine::SpriteRenderer>()) << "Gameplay is unloaded";
       d.Press(Key::N);
       ASSERT_TRUE(d.RunUntilLogged("Loading Complete", 2));
       // The second load's reports start from the first load's total, never from 0 again.
       const auto& lines = d.t.log().lines();
       // The inner search finds the first load's start and the outer one goes on from the line
       // after it, so only the second load's reports are read. Both compare whole lines.
       auto second = std::find(std::find(lines.begin(), lines.end(), "Loading Start") + 1, lines.end(),
                               "Loading Start");
       ASSERT_NE(second, lines.end());
       for (auto line = second; line != lines.end(); ++line) {
         if (line->starts_with("Loading Progress -> ")) {
           // The prefix is 20 characters long, so the rest of the line is the number.
           EXPECT_GE(std::stof(line->substr(20)), first) << *line;
         }
       }
       EXPECT_GE(loading->percentage, first);
     }},
};

class ExampleRun : public testing::TestWithParam<ExampleCase> {};

// The checks before and after the case are shared by all examples. Those after it read the whole
// log, so a case cannot provoke an error on purpose without failing here.
TEST_P(ExampleRun, RunsInItsSceneAndDoesWhatItsKeysSay) {
  const Example* example = FindExample(GetParam().name);
  ASSERT_NE(example, nullptr);
  Driver d(*example);
  ASSERT_TRUE(d.session().loaded());
  EXPECT_TRUE(Zorv::Logg::isLogEnabled) << "the framework's log is on in the examples";
  EXPECT_TRUE(Main::GetFrameworkComponent<EventBus>()) << "Main and its services are in the scene";
  GetParam().play(d);
  // Gives the panel a few frames to show what the case logged last, which the comparison at the
  // end relies on.
  d.Run(0.05);
  EXPECT_FALSE(d.Logged("couldn't be loaded")) << "every template and asset is there";
  // Leaving out the first letter catches both "Error" and "error".
  EXPECT_EQ(d.t.log().Count("rror"), 0u) << testing::PrintToString(d.t.log().lines());
  const std::string panel = d.PanelLog();
  // The log line goes through the panel's own formatting before the comparison. The log must hold
  // at least one line by now.
  const std::string latest = ExamplePanel::PanelLine(d.t.log().lines().back());
  EXPECT_TRUE(panel.ends_with(latest)) << "the panel shows the latest line:\n" << panel;
}

INSTANTIATE_TEST_SUITE_P(All, ExampleRun, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The other direction of the check above: there each case must have an example, here each example
// must have a case, so a new one cannot be added untested.
TEST(ExampleCatalog, EveryExampleHasACaseAndAScene) {
  for (const Example& example : Examples()) {
    EXPECT_TRUE(std::any_of(std::begin(kCases), std::end(kCases), [&](const ExampleCase& c) {
      return example.name == c.name;
    })) << example.name;
    EXPECT_TRUE(std::filesystem::exists(RepositoryAssets() / "Samples/Scenes" / (example.name + ".json")))
        << example.name;
  }
  // The null result is what the parameterized test relies on to catch a case with a wrong name.
  EXPECT_EQ(FindExample("NoSuchExample"), nullptr);
}

}  // namespace
}  // namespace tests
