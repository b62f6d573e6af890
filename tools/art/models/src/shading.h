// Light, paint and gloss: how a surface point turns into a colour for one palette entry.
#pragma once

#include "tools/art/models/src/model.h"

namespace models {

// What the lighting of a point depends on, worked out once and reused for every palette colour.
struct SurfacePoint {
  Vec3 position, normal;
  Material material;
  float occlusion = 1;  // 1 is open sky
  float lit = 1;        // diffuse light with occlusion and the darker underside
  float gloss = 0;      // screened rim, streak and spots, towards white
  float sheen = 0;      // the one soft highlight on cloth
};

// The shadowed tone of a palette colour: darker and pushed towards violet, never grey.
Vec3 deep_tone(Vec3 colour);

// The colour of the silhouette line around a sprite of this palette colour.
Vec3 outline_tone(Vec3 colour);

struct Lighting {
  Vec3 light;          // unit vector towards the light, y up the screen
  Vec3 toward_camera;  // unit vector towards the viewer
  Vec3 screen_up;
};

// Fills occlusion, lit, gloss and sheen for a point whose position, normal and material are set.
template <class Field>
void light_point(SurfacePoint& s, const Lighting& l, const Field& field);

Vec3 shade(const SurfacePoint& s, Vec3 palette_colour);

}  // namespace models

#include "tools/art/models/src/shading_inl.h"
