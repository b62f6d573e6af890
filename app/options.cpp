/*
 * Reads the command line into an Options and finds the assets folder. The parser writes straight
 * into the fields of one Options, except for the size, which is checked as text and split once
 * parsing has succeeded.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>

namespace app {

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
  Options options;
  CLI::App cli{"Tozzle: tap the cars out of the lot so that they carry the guests away."};
  cli.failure_message(CLI::FailureMessage::help);  // a bad option prints the whole usage
  cli.set_version_flag("--version", std::string("Tozzle ") + TOZZLE_VERSION);
  std::string size;
  cli.add_option(
         "--size", size,
         "Size of the simulated phone screen in pixels, WIDTHxHEIGHT (default 1080x1920); the window shows "
         "it scaled to fit the desktop")
      ->check([](const std::string& value) {
        // An empty string accepts the value. The whole text must match, and at most five digits a
        // side keep the stoi calls below within an int.
        return std::regex_match(value, std::regex(R"(\d{2,5}x\d{2,5})")) ? std::string()
                                                                         : "expected WIDTHxHEIGHT";
      });
  cli.add_option("--data-dir", options.dataDir, "Folder for the player's data (preferences, analytics)");
  cli.add_option("--assets-dir", options.assetsDir, "Folder of the game's assets")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--seed", options.seed, "Seed of the random generator, for a repeatable run");
  cli.add_option("--shots", options.shotsDir, "Render every screen into this folder and quit");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Requests for help or the version arrive here too, with exit code 0.
    exitCode = cli.exit(e);
    return std::nullopt;
  }
  if (!size.empty()) {
    // For 1080x1920, x is 4 and the halves are 1080 and 1920.
    const size_t x = size.find('x');
    options.size = std::make_pair(std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1)));
  }
  return options;
}

std::filesystem::path FindAssets(const char* argv0) {
  std::error_code error;
  const auto exe = std::filesystem::canonical("/proc/self/exe", error);
  // Without /proc the folder comes from argv[0]; a bare program name has an empty parent, which
  // makes the candidates relative to the working directory.
  const auto dir = error ? std::filesystem::path(argv0).parent_path() : exe.parent_path();
  for (const auto& candidate : {dir / "assets", dir / ".." / "share" / "tozzle" / "assets"}) {
    if (std::filesystem::exists(candidate / "Scenes")) return candidate;
  }
  return TOZZLE_SOURCE_ASSETS;
}

}  // namespace app
