/*
 * Joins names into sprite paths and pairs rendered images with them, along with the pivot of the
 * camera passed in.
 */
#include "tools/art/models/src/sprite.h"

namespace models {

std::string sprite_path(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += '/';
    out += part;
  }
  return out;
}

std::vector<Sprite> as_sprites(std::vector<Image> images, const std::vector<std::string>& paths,
                               const Camera& camera, float ppu, float object_scale) {
  std::vector<Sprite> out;
  // Pairs by index and stops at the shorter list, so surplus images or paths are dropped.
  for (size_t i = 0; i < images.size() && i < paths.size(); i++)
    out.push_back(
        {paths[i], std::move(images[i]), ppu, camera.pivot_px_x(), camera.pivot_px_y(), object_scale});
  return out;
}

}  // namespace models
