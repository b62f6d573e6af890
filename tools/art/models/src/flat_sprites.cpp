// Arrows and question marks for every direction, lying flat on a roof, and the garage counter panels.
#include "tools/art/models/src/car_specs.h"
#include "tools/art/models/src/flat_art.h"
#include "tools/art/models/src/palette.h"
#include "tools/art/models/src/shading.h"
#include "tools/art/models/src/shapes.h"
#include "tools/art/models/src/sprite.h"

namespace models {
namespace {

constexpr Frame kRoofMarkFrame{0.8f, 0.8f, 0.5f, 0.5f};
constexpr float kRoofMarkPpu = kPixelsPerUnit * kCarScale;  // shown by a car, in car-local units

Sprite roof_mark(const std::string& path, const std::function<Paint(float, float)>& paint) {
  Image image = draw_flat(kRoofMarkFrame, paint);
  return {path,
          std::move(image),
          kRoofMarkPpu,
          kRoofMarkFrame.width * kPixelsPerUnit / 2,
          kRoofMarkFrame.height * kPixelsPerUnit / 2,
          kCarScale};
}

// The game shows "Arrows/<dir>" on every car; the longer arrows of vans and buses are there as
// "Arrows/Size<size>/<dir>" for a car that wants them.
std::vector<Sprite> arrow(int direction) {
  float angle = radians(-45.f * float(direction)), c = std::cos(angle), s = std::sin(angle);
  std::vector<Sprite> out;
  for (int size = 0; size < kCarSizeCount; size++) {
    float length = kArrowLength * kCarSizes[size].arrow_stretch;
    std::string path =
        size == 0
            ? sprite_path({"Data/Sprites/Arrows", std::to_string(direction)})
            : sprite_path({"Data/Sprites/Arrows", "Size" + std::to_string(size), std::to_string(direction)});
    out.push_back(roof_mark(path, [=](float x, float y) {
      // Undo the foreshortening, then turn the ground point into the arrow's own axes.
      float gx = x, gy = y / kGroundToScreen;
      rotate(gx, gy, c, s);
      return white_with_edge(arrow_distance({gx, gy}, length), kArrowEdge);
    }));
  }
  return out;
}

// The question mark stays upright so it reads at a glance on every car; it lies on the roof like the arrow.
std::vector<Sprite> questions() {
  std::vector<Sprite> out;
  out.reserve(kDirections);
  for (int d = 0; d < kDirections; d++)
    out.push_back(roof_mark(sprite_path({"Data/Sprites/Questions", std::to_string(d)}), [](float x, float y) {
      return white_with_edge(question_distance({x, y / kGroundToScreen}), kArrowEdge);
    }));
  return out;
}

// A button-like panel in the colour of the garage's next car: ink outline, white rim, gradient, gloss, lip.
std::vector<Sprite> counter_backgrounds() {
  constexpr Frame kFrame{1.0f, 0.9f, 0.5f, 0.5f};
  constexpr float kHalfW = 0.46f, kHalfH = 0.40f, kCorner = 0.17f;
  std::vector<Sprite> out;
  for (int c = 0; c < kColourCount; c++) {
    Vec3 colour = rgb(kColourHex[size_t(c)]);
    Image image = draw_flat(kFrame, [=](float x, float y) -> Paint {
      float d = rounded_rect(x, y, kHalfW, kHalfH, kCorner);
      if (d > 0) return {};
      if (d > -0.035f) return {rgb(0x27305A), 1};
      if (d > -0.085f) return {mix(rgb(0xFFFFFF), rgb(0xDDE4F2), smooth_step(0.3f, -0.4f, y)), 1};
      float inner = rounded_rect(x, y, kHalfW - 0.085f, kHalfH - 0.085f, kCorner - 0.07f);
      // Close to the flat colour, so the white count on it reads; a darker lip along the bottom.
      Vec3 k = mix(colour * 0.9f, mix(colour, {1, 1, 1}, 0.15f), smooth_step(-0.30f, 0.25f, y));
      float raised = rounded_rect(x, y - 0.045f, kHalfW - 0.085f, kHalfH - 0.085f, kCorner - 0.07f);
      if (raised > 0 && inner < 0) k = mix(colour, deep_tone(colour), 0.7f);
      float gloss = y > 0.05f && rounded_rect(x, y - 0.2f, kHalfW - 0.14f, 0.07f, 0.07f) < 0 ? 0.16f : 0;
      return {mix(k, {1, 1, 1}, gloss), 1};
    });
    out.push_back({sprite_path({"Garage/CounterBg", std::to_string(c)}), std::move(image), kPixelsPerUnit,
                   kFrame.width * kPixelsPerUnit / 2, kFrame.height * kPixelsPerUnit / 2, 1});
  }
  return out;
}

}  // namespace

void add_flat_jobs(std::vector<SpriteJob>& jobs) {
  for (int d = 0; d < kDirections; d++) jobs.push_back({"Data/Sprites/Arrows", [=] { return arrow(d); }});
  jobs.push_back({"Data/Sprites/Questions", questions});
  jobs.push_back({"Garage/CounterBg", counter_backgrounds});
}

}  // namespace models
