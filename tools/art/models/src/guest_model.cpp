#include "tools/art/models/src/guest_model.h"

#include "tools/art/models/src/shapes.h"

namespace models {
namespace {

constexpr uint32_t kSkin = 0xFFE0C2, kCheek = 0xFFB0A0, kEye = 0x2A2036, kMouth = 0x9A3038;
constexpr float kStride = 0.13f, kLift = 0.075f, kArmSwing = 0.12f;

// The face is painted on the hood's front, so it follows the head's surface.
Material face_paint(Vec3 r, float face) {
  if (face >= 1) return kCloth;
  float ax = std::fabs(r.x);
  if (hypot2((ax - 0.078f) / 0.028f, (r.z - 0.03f) / 0.04f) < 1) return fixed(kEye);
  if (hypot2(ax - 0.13f, r.z + 0.045f) < 0.036f) return glowing(kCheek);
  if (hypot2(r.x, r.z + 0.045f) < 0.05f && r.z < -0.052f) return fixed(kMouth);
  return glowing(kSkin);
}

}  // namespace

void GuestModel::head(Hit& h, Vec3 p) const {
  Vec3 centre{0, 0.01f * pose_.breath, 0.72f + 0.012f * pose_.breath};
  Vec3 r = p - centre;
  float hood = ellipsoid(p, centre, {0.265f, 0.25f, 0.25f});
  float face = r.y > 0 ? hypot2(r.x / 0.195f, (r.z + 0.005f) / 0.165f) : 9;
  // The face sits a little inside the hood's rim.
  h.add(hood + 0.014f * smooth_step(1.08f, 0.92f, face), face_paint(r, face));
  h.add(ellipsoid(mirror_x(p), centre + Vec3{0.175f, -0.02f, 0.195f}, {0.075f, 0.055f, 0.075f}), kCloth);
}

void GuestModel::body(Hit& h, Vec3 p) const {
  float swell = 1 + 0.035f * pose_.breath;
  h.add(ellipsoid(p, {0, 0, 0.35f}, {0.195f * swell, 0.165f * swell, 0.22f}), kCloth);
}

void GuestModel::limbs(Hit& h, Vec3 p, float side) const {
  // Each side runs half a cycle after the other; the arm swings against its own leg.
  float phase = pose_.stride + (side > 0 ? kPi : 0);
  float swing = pose_.running ? std::sin(phase) : 0,
        lift = pose_.running ? std::max(0.f, std::cos(phase)) : 0;
  Vec3 shoulder{side * 0.15f, 0, 0.46f};
  Vec3 hand = pose_.seated    ? Vec3{side * 0.2f, 0.16f, 0.36f}
              : pose_.running ? Vec3{side * 0.24f, -kArmSwing * swing, 0.33f + 0.04f * std::fabs(swing)}
                              : Vec3{side * (0.25f + 0.01f * pose_.breath), 0.02f, 0.29f};
  float arm = capsule(p, shoulder, hand, 0.058f);
  float torso = ellipsoid(p, {0, 0, 0.35f}, {0.195f, 0.165f, 0.22f});
  h.add(smooth_union(torso, arm, 0.03f), kCloth);
  h.add(sphere(p, hand + Vec3{side * 0.005f, 0.01f, -0.03f}, 0.055f), fixed(kSkin));
  if (pose_.seated) return;
  Vec3 foot{side * 0.09f, kStride * swing, 0.08f + kLift * lift - pose_.bob};
  h.add(capsule(p, {side * 0.085f, 0, 0.2f}, foot, 0.068f), kPaintDark);
  h.add(ellipsoid(p, foot + Vec3{side * 0.005f, 0.035f, -0.035f}, {0.078f, 0.105f, 0.055f}), fixed(0xFFFFFF));
}

Hit GuestModel::at(Vec3 p) const {
  // Bob lifts the figure; lean shears it forward about the ground so the feet stay put.
  Vec3 q{p.x, p.y - pose_.lean * p.z, p.z - pose_.bob};
  Hit h;
  head(h, q);
  body(h, q);
  limbs(h, q, -1);
  limbs(h, q, 1);
  return h;
}

}  // namespace models
