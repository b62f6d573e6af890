// The six garage templates, the gatehouse and the lawn plants.
#include "tools/art/models/src/scene_models.h"
#include "tools/art/models/src/sprite.h"

namespace models {
namespace {

// Template order: up, up-left, left, right, up-right, down-right. A garage never faces down.
constexpr float kGarageYaw[6] = {0, 45, 90, 270, 315, 225};
constexpr float kSceneryTilt = 50, kGatehouseTilt = 55;
// The gatehouse and the plants are modelled large and drawn at this size: a guest just fills the doorway.
constexpr float kSceneryBuild = 0.65f;

std::vector<Sprite> garage(int index) {
  Camera camera(kGarageYaw[index], kCarTilt, {3.2f, 3.2f, 0.5f, 0.5f});
  Look look;
  look.baked_shadow = true;
  return as_sprites(render(GarageModel(kGarageYaw[index]), camera, {}, look),
                    {sprite_path({"Garage", std::to_string(index)})}, camera, kPixelsPerUnit);
}

std::vector<Sprite> gatehouse() {
  Camera camera(180, kGatehouseTilt, {1.6f, 1.75f, 0.5f, 0.8f});
  Look look;
  look.light = normalize({0, -0.45f, 1});
  look.outline = 0.015f;
  GatehouseModel house;
  return as_sprites(render(ScaledModel(house, kSceneryBuild), camera, {}, look), {"Props/Gatehouse"}, camera,
                    kPixelsPerUnit);
}

std::vector<Sprite> plant(int shape) {
  Camera camera(shape == 2 ? 10.f : 0.f, kSceneryTilt,
                shape == 2 ? Frame{1.3f, 1.5f, 0.5f, 0.85f} : Frame{1.3f, 0.75f, 0.5f, 0.75f});
  Look look;
  look.light = normalize({0, -0.45f, 1});
  look.outline = 0.014f;
  look.outline_colour = rgb(0x3E8F4A);
  std::string path = shape == 2 ? "Props/Tree/0" : sprite_path({"Props/Bush", std::to_string(shape)});
  BushModel bush(shape);
  return as_sprites(render(ScaledModel(bush, kSceneryBuild), camera, {}, look), {path}, camera,
                    kPixelsPerUnit);
}

}  // namespace

void add_scene_jobs(std::vector<SpriteJob>& jobs) {
  for (int i = 0; i < 6; i++) jobs.push_back({"Garage", [=] { return garage(i); }});
  jobs.push_back({"Props", gatehouse});
  for (int shape = 0; shape < 3; shape++) jobs.push_back({"Props", [=] { return plant(shape); }});
}

}  // namespace models
