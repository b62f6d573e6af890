// Template part of shading.h: the occlusion probe needs the distance field.
#pragma once

namespace models {

template <class Field>
void light_point(SurfacePoint& s, const Lighting& l, const Field& field) {
  Vec3 n = s.normal, p = s.position;
  float shade_sum = 0;
  for (int k = 1; k <= 4; k++) {
    float step = 0.035f * float(k);
    shade_sum += saturate(1 - field(p + n * step) / (step * 0.8f)) / 4;
  }
  s.occlusion = 1 - 0.85f * shade_sum;
  // Parts near the ground sit in the car's own shade.
  s.lit = saturate((dot(n, l.light) + 0.55f) / 1.5f) * s.occlusion *
          (0.72f + 0.28f * smooth_step(0.05f, 0.45f, p.z));

  float streak = smooth_step(0.90f, 0.965f, dot(n, normalize({0, -0.66f, 0.75f}))) * 0.25f *
                 smooth_step(0.3f, 0.5f, p.z);
  float rim = smooth_step(0.93f, 0.86f, n.z) * smooth_step(0.60f, 0.74f, n.z) *
              (0.30f + 0.16f * smooth_step(0, 0.5f, n.y)) * smooth_step(0.35f, 0.5f, p.z);
  float spot =
      smooth_step(0.984f, 0.994f, dot(n, normalize({n.x > 0 ? 0.42f : -0.42f, -0.40f, 0.81f}))) * 0.75f;
  float screened = 1 - (1 - streak) * (1 - rim) * (1 - spot);
  Vec3 reflected = n * (2 * dot(n, l.toward_camera)) - l.toward_camera;
  // A faint sky reflection on flat tops keeps roofs from reading as dull paper.
  s.gloss = screened * s.occlusion * s.occlusion +
            0.07f * smooth_step(0.45f, 0.8f, dot(reflected, l.screen_up)) * smooth_step(0.9f, 1, n.z);
  s.sheen = 0.42f * smooth_step(0.90f, 0.985f,
                                dot(n, normalize(l.light + l.screen_up * 0.5f + l.toward_camera * 0.6f)));
}

}  // namespace models
