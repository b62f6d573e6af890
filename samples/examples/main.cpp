// tozzle-samples: with no name, lists the framework's examples; with one, runs it in a window.
//
//   tozzle-samples                     the list, with what each one teaches
//   tozzle-samples EventBusExample     the example's scene, its keys, its buttons and the latest log lines
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "engine/audio/openal_out.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/clock_source.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/desktop_screen.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/ui/input.h"
#include "samples/examples/example_session.h"

namespace {

// Values from the command line; the ones set here apply when an option is not given. An empty data
// path selects the default folder, a seed of 0 takes the clock, and an empty shot path opens a
// visible window.
struct Options {
  std::string name;
  std::filesystem::path assets = TOZZLE_SOURCE_ASSETS;
  std::filesystem::path data;
  uint64_t seed = 0;
  std::filesystem::path shot;      // draw a second of the example into this PNG and quit
  std::vector<std::string> press;  // keys or buttons pressed before the shot, one every ten frames
};

// The key whose cap reads `cap` ("1", "W", "Space"), or None.
engine::Key KeyOfCap(const std::string& cap) {
  // Only a single digit gets the prefix: "1" is parsed as "Num1", "W" and "Space" as they are. The
  // cast matters because isdigit is undefined for negative char values.
  const bool digit = cap.size() == 1 && std::isdigit(static_cast<unsigned char>(cap[0]));
  return engine::ParseEnum<engine::Key>(digit ? "Num" + cap : cap).value_or(engine::Key::None);
}

void PrintList() {
  std::printf("Examples (run one with: tozzle-samples NAME):\n");
  for (const Example& example : Examples()) {
    std::string keys;
    // Brackets mark keys and angle brackets mark buttons; either text can be given to --press
    // without its marks.
    for (const ExampleKey& key : example.keys) keys += fmt::format(" [{}]", KeyCap(key.key));
    for (const ExampleButton& button : example.buttons) keys += fmt::format(" <{}>", button.label);
    std::printf("  %-22s %s%s\n", example.name.c_str(), example.teaches.c_str(), keys.c_str());
  }
}

// A key by its cap, or a button of the example by its label.
void Press(const Example& example, const std::string& what, engine::InputState& input) {
  // Keys are tried first, so a button labelled like a key cap cannot be reached from here. The key
  // only goes down; ReleaseKeys lets it up a frame later. It need not be one that the example
  // lists.
  if (const engine::Key key = KeyOfCap(what); key != engine::Key::None) return input.QueueKey(key, true);
  for (const ExampleButton& button : example.buttons) {
    // A button's action runs at once, without a pointer event or a hit test.
    if (button.label == what) return button.press();
  }
  std::fprintf(stderr, "tozzle-samples: %s has no key or button \"%s\"\n", example.name.c_str(),
               what.c_str());
}

// Lets go of whatever is held instead of remembering what Press queued, so a key held by hand is
// released too.
void ReleaseKeys(engine::InputState& input) {
  for (int key = 1; key < static_cast<int>(engine::Key::Count); ++key) {
    if (input.keyHeld(static_cast<engine::Key>(key))) input.QueueKey(static_cast<engine::Key>(key), false);
  }
}

// Runs the example until it is closed or its shot is taken. Returns 0 on success and 1 when the
// data folder, the screen, the scene or the screenshot fails.
int Run(const Options& options, const Example& example) {
  engine::Platform platform;
  platform.folders.assets = options.assets;
  // The examples write saves and preferences of their own, never into the player's.
  platform.folders.data = options.data.empty() ? engine::DefaultDataFolder() / "samples" : options.data;
  // The call returns its error as text, and empty text means success.
  if (const std::string error = engine::MakeDataFolder(platform.folders.data); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  engine::ScreenOptions screen;
  screen.title = "Tozzle samples: " + example.name;
  screen.offscreen = !options.shot.empty();
  try {
    platform.screen = engine::DesktopScreen::Open(screen);
  } catch (const engine::ScreenError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  platform.audio = engine::OpenAudioOut();
  // The platform is moved into the engine here, so the code below reaches it through
  // engine.platform(). A given seed repeats the same random sequence from run to run.
  engine::Engine engine(std::move(platform), options.seed ? options.seed : uint64_t(std::time(nullptr)));
  engine::Display display(engine.world(), *engine.platform().screen,
                          [&](bool background) { engine.SetBackground(background); });
  // Declared after the engine and the display, so it is destroyed first, while the engine that
  // holds its panel is still alive.
  ExampleSession session(engine, example);
  if (!session.loaded()) return 1;
  auto& clock = *engine.platform().clock;
  double next = clock.Now();
  for (int frame = 0; !engine.world().quitRequested(); ++frame) {
    if (display.Pump().quit) break;
    // Presses fall on frames 15, 25, 35 and so on, and frame / 10 - 1 picks the entry: frame 15
    // takes the first, frame 25 the second. The first frames are left for the scene to start.
    if (frame > 10 && frame % 10 == 5 && static_cast<size_t>(frame / 10) <= options.press.size()) {
      Press(example, options.press[static_cast<size_t>(frame / 10) - 1], display.input());
    }
    if (frame > 10 && frame % 10 == 6) ReleaseKeys(display.input());
    engine.Frame();
    // Two presses happen at frames 15 and 25, and the shot is then taken at frame 60 + 20 = 80;
    // with none it is frame 60.
    if (!options.shot.empty() && frame == 60 + 10 * static_cast<int>(options.press.size())) {
      const bool saved = display.graphics().SaveScreenshot(options.shot);
      if (!saved) std::fprintf(stderr, "%s: the screenshot could not be written\n", options.shot.c_str());
      return saved ? 0 : 1;
    }
    // The deadline advances by a fixed step from the previous deadline, not from the present time,
    // so small oversleeps do not add up.
    next += 1.0 / 60;
    // After a stall of more than a quarter of a second the schedule restarts from now. Otherwise a
    // two second stall would be followed by some 120 frames run without a pause.
    if (next < clock.Now() - 0.25) next = clock.Now();
    clock.SleepUntil(next);
  }
  engine.Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App cli{"The framework's examples: each one shows a service at work."};
  cli.add_option("name", options.name, "The example to run; none lists them");
  cli.add_option("--assets-dir", options.assets, "Folder of the assets")->check(CLI::ExistingDirectory);
  cli.add_option("--data-dir", options.data, "Folder for the examples' saves and preferences");
  cli.add_option("--seed", options.seed, "Seed of the random generator");
  cli.add_option("--shot", options.shot, "Draw the example's first second into this PNG and quit");
  // The delimiter splits one argument into several presses, so "1,Test" gives two, taken in that
  // order.
  cli.add_option("--press", options.press, "With --shot: keys (1, W, Space) or buttons (Test) to press first")
      ->delimiter(',');
  // The macro returns from main by itself for --help and for arguments it cannot parse.
  CLI11_PARSE(cli, argc, argv);
  if (options.name.empty()) {
    PrintList();
    return 0;
  }
  const Example* example = FindExample(options.name);
  if (!example) {
    std::fprintf(stderr, "tozzle-samples: no example is named \"%s\"\n", options.name.c_str());
    PrintList();
    // A code of its own tells an unknown name from a failed run, which gives 1.
    return 2;
  }
  return Run(options, *example);
}
