// The board cars in every colour, size and drawn direction, the mystery cars, and the parked open cars.
#include <string>

#include "tools/art/models/src/car_model.h"
#include "tools/art/models/src/palette.h"
#include "tools/art/models/src/sprite.h"

namespace models {
namespace {

constexpr Frame kCarFrame{3.2f, 3.2f, 0.5f, 0.5f};
// At 120 pixels per world unit and a car scale of 0.35 this comes to 42; the parked value, about
// 36.5, spreads the same pixels over more units.
constexpr float kCarPpu = kPixelsPerUnit * kCarScale;  // 56: car-local units
constexpr float kParkedPpu = kCarPpu / kParkedScale;   // 48.7: the same picture shown 1.15 times larger

std::string size_folder(int size) { return "Size" + std::to_string(size); }

// One render call covers the whole palette, and colours pair with paths by position. The mystery
// colour is therefore pushed last and its path must be last too.
std::vector<Sprite> closed_car(int size, int direction) {
  std::vector<Vec3> palette = game_colours();
  palette.push_back(rgb(kMysteryHex));
  std::vector<std::string> paths;
  paths.reserve(kColourCount + 1);
  for (int c = 0; c < kColourCount; c++)
    paths.push_back(sprite_path({"Cars", std::to_string(c), size_folder(size), std::to_string(direction)}));
  paths.push_back(sprite_path({"Data/Sprites/MysteryCar", size_folder(size), std::to_string(direction)}));
  Camera camera(45.f * float(direction), kCarTilt, kCarFrame);
  Look look;
  look.baked_shadow = true;
  return as_sprites(render(CarModel(size), camera, palette, look), paths, camera, kCarPpu, kCarScale);
}

std::vector<Sprite> open_car(int size) {
  std::vector<std::string> paths;
  paths.reserve(kColourCount);
  for (int c = 0; c < kColourCount; c++)
    paths.push_back(sprite_path({"Cars", std::to_string(c), size_folder(size), "Open"}));
  // Direction 4 of the closed car has this same 180 degree yaw.
  Camera camera(180.f, kCarTilt, kCarFrame);  // nose down
  Look look;
  look.baked_shadow = true;
  return as_sprites(render(OpenCarModel(size), camera, game_colours(), look), paths, camera, kParkedPpu,
                    kCarScale);
}

}  // namespace

// Appends 18 jobs: for each of the three sizes, five directions and one open car. The lambdas
// capture by value because the loop variables are gone once this returns.
void add_car_jobs(std::vector<SpriteJob>& jobs) {
  for (int size = 0; size < kCarSizeCount; size++) {
    for (int direction = 0; direction < kDrawnDirections; direction++)
      jobs.push_back({"Cars", [=] { return closed_car(size, direction); }});
    jobs.push_back({"Cars", [=] { return open_car(size); }});
  }
}

}  // namespace models
