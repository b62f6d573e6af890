// The folders of a run: the shipped assets (read-only) and the player's data folder.
#pragma once

#include <filesystem>

namespace engine {

struct Folders {
  std::filesystem::path assets;  // shipped files, read-only
  std::filesystem::path data;    // the player's data: preferences, saves, analytics
};

}  // namespace engine
