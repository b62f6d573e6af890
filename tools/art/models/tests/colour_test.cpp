// The eight colours must stay apart once rendered, also for players with red-green colour blindness.
#include <gtest/gtest.h>

#include "tools/art/models/src/car_model.h"
#include "tools/art/models/src/guest_model.h"
#include "tools/art/models/src/palette.h"
#include "tools/art/models/src/render.h"
#include "tools/art/models/tests/colour_difference.h"

namespace models {
namespace {

using test::Vision;

// The least difference between any two colours of the set.
float least_difference(const std::vector<Vec3>& colours, Vision v) {
  float least = 1e9f;
  for (size_t i = 0; i < colours.size(); i++)
    for (size_t j = i + 1; j < colours.size(); j++)
      least = std::min(least, test::difference(colours[i], colours[j], v));
  return least;
}

// The mean colour of each image over the solid pixels that take the palette colour: those that
// differ between the images, which leaves out glass, lamps, faces and shoes.
std::vector<Vec3> rendered(const Model& model, const Camera& camera, const Look& look) {
  std::vector<Image> images = render(model, camera, game_colours(), look);
  std::vector<Vec3> sums(images.size());
  float n = 0;
  for (size_t i = 0; i < images[0].rgba.size(); i += 4) {
    bool varies = false;
    for (const Image& image : images)
      varies = varies || image.rgba[i + 3] < 255 || image.rgba[i] != images[0].rgba[i] ||
               image.rgba[i + 1] != images[0].rgba[i + 1];
    if (!varies || images[0].rgba[i + 3] < 255) continue;
    n++;
    for (size_t c = 0; c < images.size(); c++)
      sums[c] = sums[c] +
                Vec3{float(images[c].rgba[i]), float(images[c].rgba[i + 1]), float(images[c].rgba[i + 2])} *
                    (1 / 255.f);
  }
  for (Vec3& s : sums) s = s * (1 / n);
  return sums;
}

TEST(Colours, FlatPaletteKeepsItsDistances) {
  EXPECT_NEAR(least_difference(game_colours(), Vision::Normal), 27.3f, 0.2f);
  EXPECT_NEAR(least_difference(game_colours(), Vision::Deuteranopia), 16.6f, 0.3f);
  EXPECT_NEAR(least_difference(game_colours(), Vision::Protanopia), 16.0f, 0.3f);
}

TEST(Colours, RenderedCarsAndGuestsStayApart) {
  Look car_look;
  auto cars = rendered(CarModel(0), Camera(0, kCarTilt, {1.6f, 2.0f, 0.5f, 0.5f}), car_look);
  Look guest_look;
  guest_look.light = normalize({0, -0.45f, 1});
  auto guests = rendered(GuestModel({}), Camera(180, kGuestTilt, {1.1f, 1.35f, 0.5f, 0.86f}), guest_look);
  // Shading pulls colours together; these floors sit a little under what the paint reaches now.
  EXPECT_GE(least_difference(cars, Vision::Normal), 22.f);
  EXPECT_GE(least_difference(cars, Vision::Deuteranopia), 13.f);
  EXPECT_GE(least_difference(cars, Vision::Protanopia), 13.f);
  EXPECT_GE(least_difference(guests, Vision::Normal), 20.f);
  EXPECT_GE(least_difference(guests, Vision::Deuteranopia), 12.f);
  EXPECT_GE(least_difference(guests, Vision::Protanopia), 11.5f);
}

}  // namespace
}  // namespace models
