// Guests in every colour: a breathing idle, two run cycles, and the seated pose for a parked car.
#include "tools/art/models/src/car_specs.h"
#include "tools/art/models/src/guest_model.h"
#include "tools/art/models/src/palette.h"
#include "tools/art/models/src/sprite.h"

namespace models {
namespace {

constexpr int kIdleFrames = 3, kRunFrames = 6;
// Pixels per unit of the guest object; chosen with 160 px per world unit, so they follow that setting.
constexpr float kStandingPpu = kPixelsPerUnit * (157.f / 160), kSeatedPpu = kPixelsPerUnit * (91.f / 160);
constexpr float kSeatedScale = 0.42f;
constexpr Frame kStandingFrame{1.1f, 1.35f, 0.5f, 0.86f};
// A seated guest is shown at 0.4 of its rendered size; rendering it at 0.7 of the usual density keeps it
// under twice its size on screen, where shrinking stays smooth.
constexpr float kSeatedDensity = 0.7f;
constexpr Frame kSeatedFrame{1.0f, 1.2f, 0.5f, 0.8f, kPixelsPerUnit* kSeatedDensity};
// Seated guests are drawn a little smaller than standing ones so the cream seats still show around them.
constexpr float kSeatedBuild = 0.8f;
// Facing the viewer; waiting turned a little towards the head of the queue on the left; running left.
constexpr float kFrontYaw = 180, kWaitYaw = 152, kLeftYaw = 125;

Look guest_look(float outline) {
  Look look;
  look.light = normalize({0, -0.45f, 1});
  look.outline = outline;
  return look;
}

std::vector<std::string> colour_paths(const std::string& animation, int frame) {
  std::vector<std::string> paths;
  paths.reserve(kColourCount);
  for (int c = 0; c < kColourCount; c++)
    paths.push_back(sprite_path({"Guests", std::to_string(c), animation, std::to_string(frame)}));
  return paths;
}

std::vector<Sprite> standing(const std::string& animation, float yaw, GuestPose pose, int frame) {
  Camera camera(yaw, kGuestTilt, kStandingFrame);
  return as_sprites(render(GuestModel(pose), camera, game_colours(), guest_look(0.018f)),
                    colour_paths(animation, frame), camera, kStandingPpu);
}

GuestPose run_pose(int frame) {
  GuestPose pose;
  pose.running = true;
  pose.stride = 2 * kPi * float(frame) / kRunFrames;
  pose.bob = 0.045f * std::fabs(std::sin(pose.stride));  // highest with the legs spread, in flight
  pose.lean = 0.12f;
  return pose;
}

// The seated sprite's pivot is the car's seat point; the guest's rest point must land on the cushion,
// which the parked car shows this far (world units) above the seat point.
std::vector<Sprite> seated() {
  GuestPose pose;
  pose.seated = true;
  Camera camera(kFrontYaw, kSeatedTilt, kSeatedFrame);
  GuestModel guest(pose);
  std::vector<Sprite> sprites =
      as_sprites(render(ScaledModel(guest, kSeatedBuild), camera, game_colours(), guest_look(0.024f)),
                 colour_paths("sit", 0), camera, kSeatedPpu * kSeatedDensity, kSeatedScale);
  float cushion_lift = kParkedScale * (-kCushionForward * kGroundToScreen +
                                       (kCushionTop - kSeatAnchorHeight) * kHeightToScreen);
  float world_per_unit = kPixelsPerUnit * kSeatedScale / kSeatedPpu;
  float t = radians(kSeatedTilt);
  float rest_up = kSeatedBuild * (kGuestSeatPoint.y * std::cos(t) + kGuestSeatPoint.z * std::sin(t));
  float pivot_up = rest_up - cushion_lift / world_per_unit;
  for (Sprite& s : sprites) s.pivot_y = camera.pivot_px_y() - pivot_up * camera.resolution();
  return sprites;
}

}  // namespace

void add_guest_jobs(std::vector<SpriteJob>& jobs) {
  for (int f = 0; f < kIdleFrames; f++) {
    GuestPose pose;
    // Three points of one sine breath: every frame differs and the loop has no seam.
    pose.breath = 0.5f + 0.5f * std::sin(2 * kPi * float(f) / kIdleFrames);
    jobs.push_back({"Guests", [=] { return standing("idle", kWaitYaw, pose, f); }});
  }
  for (int f = 0; f < kRunFrames; f++) {
    jobs.push_back({"Guests", [=] { return standing("run_front", kFrontYaw, run_pose(f), f); }});
    jobs.push_back({"Guests", [=] { return standing("run_left", kLeftYaw, run_pose(f), f); }});
  }
  jobs.push_back({"Guests", seated});
}

}  // namespace models
