/*
 * Holds the fixed table that describes every example and answers lookups in it. The list printed
 * on the console, the panel and the session all read this one table, which is built on first use
 * and not changed afterwards. The keys in it are descriptions only, since the components poll the
 * keyboard themselves, while the buttons carry code that runs when pressed.
 */
#include "samples/examples/example_catalog.h"

#include "engine/core/enum_names.h"
#include "engine/scene/world.h"
#include "samples/examples/data_example.h"
#include "samples/examples/time_example.h"
#include "samples/examples/ui_examples.h"

namespace {

using engine::Key;

// A button that calls an operation of the scene's first T.
template <class T>
ExampleButton Button(std::string label, void (T::*operation)()) {
  // Only the member pointer is captured. The target is searched for at each press, because no
  // scene is loaded when the table is built, and a press does nothing when no T is found.
  return {std::move(label), [operation] {
            if (auto target = engine::World::Current().FindFirstObjectByType<T>())
              (target.get()->*operation)();
          }};
}

// The name is also what the command line accepts and the scene that ExampleSession loads, so the
// three must change together. A button may aim at another component than the example's own:
// "Start" under UIFlowExample calls HomeUIExample.
std::vector<Example> MakeExamples() {
  return {
      {"SkillAbilityExample", "abilities", {{Key::Num1, "throw a fireball"}, {Key::Num2, "put it out"}}, {}},
      {"PlayerSkillExample", "an ability from an entity's component", {{Key::Num1, "throw a fireball"}}, {}},
      {"GameCommandExample",
       "commands with undo",
       {{Key::W, "move the player"}, {Key::Z, "undo the move"}},
       {}},
      {"DataExample",
       "the save stores",
       {{Key::S, "save the player three ways"},
        {Key::L, "load and log it"},
        {Key::D, "delete the preference"}},
       {Button("Test save", &DataExample::TestSave)}},
      {"EntityDemo", "entities (runs by itself)", {}, {}},
      {"EventBusExample", "the event bus", {{Key::Num1, "publish a score"}}, {}},
      {"BotStateExample", "the state machine", {{Key::Z, "attack"}, {Key::X, "die"}}, {}},
      {"FlowgameExample",
       "a game-flow state group",
       {{Key::A, "pause"}, {Key::S, "in game"}, {Key::D, "menu"}, {Key::E, "remove the group"}},
       {}},
      {"ObserverExample", "string-keyed observers", {{Key::Num0, "notify \"UpdateScore\""}}, {}},
      {"PoolingExample",
       "object pools",
       {{Key::Space, "spawn a sphere"}, {Key::G, "get a pooled sphere"}},
       {}},
      {"CharacterExample",
       "stats and modifiers",
       {{Key::Num2, "add 25.5% defense"}, {Key::Num8, "reset"}},
       {}},
      {"TimeExample",
       "timers",
       {},
       {Button("Test", &TimeExample::Test), Button("Clear", &TimeExample::ClearTimers),
        Button("Pause", &TimeExample::PausedTimers), Button("Resume", &TimeExample::ResumedTimers),
        Button("Remove", &TimeExample::RemoveTimer)}},
      {"UIFlowExample",
       "screens and popups",
       {{Key::Space, "in game: open the win popup"},
        {Key::B, "win popup: open the timed popup"},
        {Key::D, "win popup: delete it"}},
       {Button("Start", &HomeUIExample::StartIngame), Button("Home", &IngameUIExample::BackHome)}},
      {"LoadingExample", "scene loading", {{Key::N, "load \"Gameplay\""}, {Key::M, "unload it"}}, {}},
  };
}

}  // namespace

const std::vector<Example>& Examples() {
  // A function static lives until the program ends, so pointers from FindExample and the reference
  // kept by ExampleSession stay valid.
  static const std::vector<Example> examples = MakeExamples();
  return examples;
}

const Example* FindExample(const std::string& name) {
  for (const Example& example : Examples()) {
    // The match is exact, case included, and the result points into the table.
    if (example.name == name) return &example;
  }
  return nullptr;
}

std::string KeyCap(engine::Key key) {
  std::string name = engine::EnumName(key);
  // Num1 reads "1", while Space and W stay as they are. KeyOfCap in the main program turns a
  // single digit back by putting "Num" in front.
  return name.starts_with("Num") ? name.substr(3) : name;
}
