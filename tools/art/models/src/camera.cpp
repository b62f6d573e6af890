/*
 * Works out the view's axes and whole-pixel image size once, then maps image points back to the
 * ground from those stored values.
 */
#include "tools/art/models/src/camera.h"

namespace models {

Camera::Camera(float yaw_degrees, float tilt_degrees, Frame frame, float top)
    : frame_(frame),
      tilt_(tilt_degrees),
      top_(top),
      cos_(std::cos(radians(yaw_degrees))),
      sin_(std::sin(radians(yaw_degrees))),
      width_px_(int(std::lround(frame.width * frame.resolution))),
      height_px_(int(std::lround(frame.height * frame.resolution))) {
  float t = radians(tilt_degrees);
  toward_ = {0, -std::sin(t), std::cos(t)};
  up_ = {0, std::cos(t), std::sin(t)};
}

Vec3 Camera::ground(float px, float py) const {
  // Image y runs down, hence the swapped subtraction; dividing by cos(tilt) undoes the
  // foreshortening, so the tilt must stay below 90 degrees.
  float u = (px - pivot_px_x()) / frame_.resolution, v = (pivot_px_y() - py) / frame_.resolution;
  return {u, v / up_.y, 0};
}

}  // namespace models
