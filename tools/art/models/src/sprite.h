// A finished sprite and the jobs that make them. Each job renders one model and returns its sprites.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/art/models/src/camera.h"
#include "tools/art/models/src/render.h"

namespace models {

struct Sprite {
  std::string path;  // e.g. "Cars/0/Size1/3"
  Image image;
  float ppu = kPixelsPerUnit;
  float pivot_x = 0, pivot_y = 0;  // pixels from the top-left corner, y down
  float object_scale = 1;          // the scale of the game object that shows it (0.35 for a car)
};

struct SpriteJob {
  std::string family;  // the path prefix of what it makes, e.g. "Cars" or "Guests/3"
  std::function<std::vector<Sprite>()> run;
};

// Joins path parts with '/': sprite_path({"Cars", "3", "Size0"}) is "Cars/3/Size0".
std::string sprite_path(std::initializer_list<std::string> parts);

// Wraps rendered images into sprites that share a camera's pivot and one pixels-per-unit setting.
std::vector<Sprite> as_sprites(std::vector<Image> images, const std::vector<std::string>& paths,
                               const Camera& camera, float ppu, float object_scale = 1);

void add_car_jobs(std::vector<SpriteJob>& jobs);
void add_guest_jobs(std::vector<SpriteJob>& jobs);
void add_scene_jobs(std::vector<SpriteJob>& jobs);
void add_flat_jobs(std::vector<SpriteJob>& jobs);

}  // namespace models
