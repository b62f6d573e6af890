// Where the player's data lives when no folder is given: the platform's place for application data.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// ~/.local/share/Tozzle/ on Linux. When the platform names no place (no HOME), a folder under the working
// directory, said in one log line once it is made.
std::filesystem::path DefaultDataFolder();

// Makes the folder and its parents; "" when it stands, else one line that names the folder and the cause.
std::string MakeDataFolder(const std::filesystem::path& folder);

}  // namespace engine
