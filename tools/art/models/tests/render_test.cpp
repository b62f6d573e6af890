// The camera must put a model where the car tables expect it, and rendering must repeat exactly.
#include <gtest/gtest.h>

#include "tools/art/models/src/car_model.h"
#include "tools/art/models/src/flat_art.h"
#include "tools/art/models/src/png_out.h"

namespace models {
namespace {

std::vector<Vec3> red() { return {rgb(0xD81F36)}; }

// Without the baked shadow, the opaque rows of a car facing up span its foreshortened footprint plus roof.
TEST(Render, CarSilhouetteFollowsTheBoardProjection) {
  for (int size : {0, 2}) {
    Camera camera(0, kCarTilt, {3.2f, 3.2f, 0.5f, 0.5f});
    Image image = render(CarModel(size), camera, red(), Look{})[0];
    TrimBox box = trim_box(image);
    float half_l = kCarSizes[size].length / 2, pivot = camera.pivot_px_y();
    // The rear bumper stands just inside the footprint's back edge; nothing pokes out of the sides
    // beyond half the least gap between cars and the outline.
    float back_edge = half_l * kGroundToScreen * kPixelsPerUnit;
    EXPECT_LE(float(box.bottom) - pivot, back_edge + 0.022f * kPixelsPerUnit + 1) << "size " << size;
    EXPECT_GE(float(box.bottom) - pivot, back_edge - 0.1f * kPixelsPerUnit) << "size " << size;
    EXPECT_LT(pivot - float(box.top),
              (half_l * kGroundToScreen + kCarSizes[size].roof * kHeightToScreen) * kPixelsPerUnit + 6);
    float half_width = (kFootprintWidth / 2 + 0.045f + 0.022f) * kPixelsPerUnit + 1;
    EXPECT_LE(float(box.right) - camera.pivot_px_x(), half_width);
    EXPECT_LE(camera.pivot_px_x() - float(box.left), half_width);
    EXPECT_GT(float(box.right - box.left), kFootprintWidth * kPixelsPerUnit)
        << "wheels and mirrors reach the edge";
  }
}

TEST(Render, SameModelGivesSameBytes) {
  Camera camera(45, kCarTilt, {1.6f, 1.6f, 0.5f, 0.5f});
  Look look;
  look.baked_shadow = true;
  auto a = render(CarModel(0), camera, red(), look), b = render(CarModel(0), camera, red(), look);
  EXPECT_EQ(a[0].rgba, b[0].rgba);
}

TEST(Render, ArrowIsForeshortenedAlongTheScreen) {
  Frame frame{0.8f, 0.8f, 0.5f, 0.5f};
  auto arrow = [](float x, float y) {
    return white_with_edge(arrow_distance({x, y / kGroundToScreen}, 0.59f), 0.04f);
  };
  auto turned = [](float x, float y) {
    return white_with_edge(arrow_distance({-y / kGroundToScreen, x}, 0.59f), 0.04f);
  };
  TrimBox up = trim_box(draw_flat(frame, arrow)), left = trim_box(draw_flat(frame, turned));
  EXPECT_NEAR(float(up.bottom - up.top), 0.59f * kGroundToScreen * kPixelsPerUnit, 3);
  EXPECT_NEAR(float(up.right - up.left), 0.48f * kPixelsPerUnit, 3);
  EXPECT_NEAR(float(left.right - left.left), 0.59f * kPixelsPerUnit, 3);
}

}  // namespace
}  // namespace models
