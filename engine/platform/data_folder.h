// Where the player's data lives when no folder is given: the platform's place for application data.
#pragma once

#include <filesystem>

namespace engine {

// ~/.local/share/Tozzle/ on Linux; a folder under the working directory when the platform names none.
std::filesystem::path DefaultDataFolder();

}  // namespace engine
