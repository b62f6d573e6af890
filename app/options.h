// The command line of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
  std::optional<std::pair<int, int>> size;  // the simulated phone's screen, in pixels
  std::filesystem::path dataDir;            // empty: where the platform keeps application data
  std::filesystem::path assetsDir;          // empty: found beside the executable
  uint64_t seed = 0;                        // 0: drawn from the clock
  std::filesystem::path shotsDir;           // set: render the screens there and quit
};

// Parses the command line. Prints the usage (or the version) and returns nothing when the program should end;
// `exitCode` then says how.
std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode);

// The assets folder: beside the executable when installed, else in the source tree it was built from.
std::filesystem::path FindAssets(const char* argv0);

}  // namespace app
