/*
 * Finds a folder for the player's data, falling back to the working directory, and reports
 * failures as text instead of throwing.
 */
#include "engine/platform/data_folder.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

std::filesystem::path DefaultDataFolder() {
  if (char* path = SDL_GetPrefPath("", "Tozzle")) {
    std::filesystem::path folder(path);
    // SDL allocated the string, so SDL frees it, once folder holds a copy.
    SDL_free(path);
    return folder;
  }
  // Read first, before later calls can replace SDL's message.
  const std::string cause = SDL_GetError();
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::current_path(ec) / "tozzle-data";
  // A folder that cannot be made is told by MakeDataFolder, in a line of its own.
  if (MakeDataFolder(folder).empty())
    log::Warning("The player's data goes to {}: the platform names no place for it ({})", folder.string(),
                 cause);
  return folder;
}

std::string MakeDataFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Catches a plain file standing under the folder's name.
  if (!ec && !std::filesystem::is_directory(folder, ec))
    ec = std::make_error_code(std::errc::not_a_directory);
  return ec ? fmt::format("cannot make the data folder {}: {}", folder.string(), ec.message()) : "";
}

}  // namespace engine
