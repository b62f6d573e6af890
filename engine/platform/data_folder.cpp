#include "engine/platform/data_folder.h"

#include <SDL.h>

namespace engine {

std::filesystem::path DefaultDataFolder() {
  char* path = SDL_GetPrefPath("", "Tozzle");
  if (!path) return std::filesystem::current_path() / "tozzle-data";
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace engine
