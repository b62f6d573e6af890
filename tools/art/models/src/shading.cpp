/*
 * Picks the colour of a surface point by its kind: glass goes by position alone, fixed surfaces
 * use their own hex, and the rest tint the palette colour. Light arrives already worked out in
 * lit, gloss and sheen, so light_point has to run before shade.
 */
#include "tools/art/models/src/shading.h"

namespace models {

Vec3 deep_tone(Vec3 c) { return c * Vec3{0.66f, 0.58f - 0.1f * c.x, 0.66f} + Vec3{0.02f, 0, 0.05f}; }

Vec3 outline_tone(Vec3 c) { return deep_tone(c) * 0.62f; }

namespace {

Vec3 glass(const SurfacePoint& s) {
  Vec3 k = mix(rgb(0x1B2750), rgb(0x4A78B8), smooth_step(0.48f, 0.80f, s.position.z));
  // One pale diagonal reflection band every 0.62 units.
  float band = std::fabs(std::fmod(s.position.x + s.position.z * 0.9f + 9, 0.62f) - 0.3f);
  return mix(k, rgb(0xBFE4FF), 0.28f * smooth_step(0.07f, 0.05f, band));
}

Vec3 palette_surface(const SurfacePoint& s, Vec3 base) {
  Surface kind = s.material.surface;
  if (kind == Surface::PaintLight) base = mix(base, {1, 1, 1}, 0.38f);
  if (kind == Surface::PaintDark) base = deep_tone(base) * 0.85f;
  Vec3 k = mix(deep_tone(base), base, smooth_step(0.18f, 0.95f, s.lit));
  // Cloth takes the soft sheen and dark paint no highlight, so gloss reaches just the remaining
  // paints.
  if (kind == Surface::Cloth) return mix(k, {1, 1, 1}, s.sheen);
  if (kind == Surface::PaintDark) return k;
  return mix(k, mix(base, {1, 1, 1}, 0.92f), s.gloss);
}

Vec3 fixed_surface(const SurfacePoint& s) {
  Vec3 base = rgb(s.material.hex);
  // Fixed colours darken towards a cool version of themselves; glowing ones barely darken.
  Vec3 shadow = base * mix(Vec3{0.55f, 0.56f, 0.72f}, base, 0.15f);
  float t = s.material.glow ? 0.65f + 0.35f * s.lit : smooth_step(0, 0.92f, s.lit);
  Vec3 k = mix(shadow, base, t);
  if (s.material.shiny) k = mix(k, {1, 1, 1}, s.gloss * 0.8f);
  return k;
}

}  // namespace

Vec3 shade(const SurfacePoint& s, Vec3 palette_colour) {
  Vec3 k = s.material.surface == Surface::Glass   ? glass(s)
           : s.material.surface == Surface::Fixed ? fixed_surface(s)
                                                  : palette_surface(s, palette_colour);
  return {saturate(k.x), saturate(k.y), saturate(k.z)};
}

}  // namespace models
