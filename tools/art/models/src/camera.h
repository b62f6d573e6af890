// The orthographic sprite camera: tilted back from straight down, looking at the model's pivot.
#pragma once

#include "tools/art/models/src/maths.h"

namespace models {

// 120 pixels per world unit: 1.6 times what a 1080 x 1920 screen shows, sharp on phones and tablets, and
// three atlases where 160 needs five.
constexpr int kPixelsPerUnit = 120;
constexpr float kCarTilt = 32.96f;  // cos = 0.839, sin = 0.544: the board's foreshortening
constexpr float kGuestTilt = 66.f;  // steep enough that faces show
constexpr float kSeatedTilt = 62.f;

struct Frame {
  float width = 3.2f, height = 3.2f;     // world units covered by the image
  float pivot_x = 0.5f, pivot_y = 0.5f;  // where the pivot lies, as a fraction of the image (y down)
  float resolution = kPixelsPerUnit;     // image pixels per world unit
};

class Camera {
 public:
  Camera(float yaw_degrees, float tilt_degrees, Frame frame, float top = 2.2f);

  int width_px() const { return width_px_; }
  int height_px() const { return height_px_; }
  float pivot_px_x() const { return frame_.pivot_x * float(width_px_); }
  float pivot_px_y() const { return frame_.pivot_y * float(height_px_); }
  float resolution() const { return frame_.resolution; }

  // The ground point (world axes) seen at image point (px, py).
  Vec3 ground(float px, float py) const;
  // The ray's length from its origin down to the ground.
  float ray_length() const { return top_ / toward_.z; }

  // Turns a world point into model axes (undoes the model's yaw).
  Vec3 to_model(Vec3 p) const { return {p.x * cos_ + p.y * sin_, -p.x * sin_ + p.y * cos_, p.z}; }
  Vec3 toward_camera() const { return toward_; }
  Vec3 screen_up() const { return up_; }
  float tilt_degrees() const { return tilt_; }

 private:
  Frame frame_;
  float tilt_, top_, cos_, sin_;
  int width_px_, height_px_;
  Vec3 toward_, up_;
};

}  // namespace models
