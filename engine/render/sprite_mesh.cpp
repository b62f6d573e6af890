/*
 * Builds the quads of sprites and patterns in local space and adds them to a DrawList, already
 * transformed to the target. The whole, sliced, repeated and straight filled forms cut a rectangle
 * and its texture rectangle at matching places and pass the pieces to EmitQuad; the radial fill
 * builds its own vertices. Local y runs up while texture v runs down, so each form has to reverse
 * one against the other.
 */
#include "engine/render/sprite_mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

namespace {

glm::vec2 ToTarget(const glm::mat4& m, float x, float y) {
  const glm::vec4 p = m * glm::vec4(x, y, 0, 1);
  return {p.x, p.y};
}

glm::vec4 SpriteUvRect(const Sprite& s) {
  const glm::vec2 a = s.Uv({0, 0}), b = s.Uv({s.rect.z, s.rect.w});
  return {a.x, a.y, b.x, b.y};
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void EmitQuad(DrawList& list, const Texture* texture, glm::vec4 r, glm::vec4 uv, const glm::mat4& m,
              Color32 color) {
  // Corners go bottom-left, top-left, top-right, bottom-right. The bottom ones take uv.w, because
  // v is largest at the picture's bottom.
  const Vertex v[4] = {{ToTarget(m, r.x, r.y), color, {uv.x, uv.w}},
                       {ToTarget(m, r.x, r.w), color, {uv.x, uv.y}},
                       {ToTarget(m, r.z, r.w), color, {uv.z, uv.y}},
                       {ToTarget(m, r.z, r.y), color, {uv.z, uv.w}}};
  list.AddQuad(texture, v);
}

void EmitSprite(DrawList& list, const Sprite& sprite, glm::vec4 rect, const glm::mat4& m, Color32 color,
                bool flipX, bool flipY) {
  glm::vec4 uv = SpriteUvRect(sprite);
  if (flipX) std::swap(uv.x, uv.z);
  if (flipY) std::swap(uv.y, uv.w);
  EmitQuad(list, sprite.texture.get(), rect, uv, m, color);
}

void EmitSliced(DrawList& list, const Sprite& sprite, glm::vec4 r, float unitsPerPixel, const glm::mat4& m,
                Color32 color) {
  const glm::vec4 b = sprite.border;  // left, top, right, bottom pixels
  // Borders shrink together when the rectangle is smaller than both of them.
  float left = b.x * unitsPerPixel, right = b.z * unitsPerPixel;
  float top = b.y * unitsPerPixel, bottom = b.w * unitsPerPixel;
  const float w = r.z - r.x, h = r.w - r.y;
  // With borders of 10 and 30 units in a width of 20, k is 0.5: they become 5 and 15, and the
  // middle column has no width left. The second test keeps the division away from zero.
  if (left + right > w && left + right > 0) {
    const float k = w / (left + right);
    left *= k;
    right *= k;
  }
  if (top + bottom > h && top + bottom > 0) {
    const float k = h / (top + bottom);
    top *= k;
    bottom *= k;
  }
  const float xs[4] = {r.x, r.x + left, r.z - right, r.z};
  const float ys[4] = {r.y, r.y + bottom, r.w - top, r.w};
  const glm::vec2 t0 = sprite.Uv({0, 0}), t1 = sprite.Uv({b.x, b.y});
  const glm::vec2 t2 = sprite.Uv({sprite.rect.z - b.z, sprite.rect.w - b.w}),
                  t3 = sprite.Uv({sprite.rect.z, sprite.rect.w});
  const float us[4] = {t0.x, t1.x, t2.x, t3.x};
  // Listed in reverse of us, so that vs[j] belongs to ys[j], which climbs from the bottom.
  const float vs[4] = {t3.y, t2.y, t1.y, t0.y};  // bottom to top
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      // Drops empty slices, such as those of a missing border or of a middle squeezed out by the
      // shrinking above.
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      EmitQuad(list, sprite.texture.get(), {xs[i], ys[j], xs[i + 1], ys[j + 1]},
               {us[i], vs[j + 1], us[i + 1], vs[j]}, m, color);
    }
  }
}

void EmitRepeated(DrawList& list, const Texture* texture, glm::vec4 picture, glm::vec4 r, glm::vec4 window,
                  const glm::mat4& m, Color32 color) {
  if (window.z <= 0 || window.w <= 0) return;
  // The GPU clamps texture coordinates, so the pattern repeats by one quad per whole picture it spans.
  const float u0 = window.x, u1 = window.x + window.z, v0 = window.y, v1 = window.y + window.w;
  const float w = r.z - r.x, h = r.w - r.y;
  // Walks the whole pictures the window touches. A window from u 0.25 to 1.75 over a rectangle 3
  // wide gives two quads: u 0.25 to 1 on x 0 to 1.5, and u 1 to 1.75 on x 1.5 to 3, where the
  // picture starts again at its left edge.
  for (float tv = std::floor(v0); tv < v1; tv += 1) {
    for (float tu = std::floor(u0); tu < u1; tu += 1) {
      const float a = std::max(u0, tu), b = std::min(u1, tu + 1), d = std::max(v0, tv),
                  e = std::min(v1, tv + 1);
      if (b <= a || e <= d) continue;
      const glm::vec4 box{r.x + (a - u0) / window.z * w, r.y + (d - v0) / window.w * h,
                          r.x + (b - u0) / window.z * w, r.y + (e - v0) / window.w * h};
      // Within the picture: its rows run down while the window's v runs up.
      const glm::vec4 uv{Lerp(picture.x, picture.z, a - tu), Lerp(picture.y, picture.w, 1 - (e - tv)),
                         Lerp(picture.x, picture.z, b - tu), Lerp(picture.y, picture.w, 1 - (d - tv))};
      EmitQuad(list, texture, box, uv, m, color);
    }
  }
}

void EmitFilled(DrawList& list, const Sprite& sprite, glm::vec4 r, FillMethod method, float amount,
                const glm::mat4& m, Color32 color) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  const glm::vec4 uv = SpriteUvRect(sprite);
  if (method == FillMethod::Horizontal) {
    EmitQuad(list, sprite.texture.get(), {r.x, r.y, Lerp(r.x, r.z, amount), r.w},
             {uv.x, uv.y, Lerp(uv.x, uv.z, amount), uv.w}, m, color);
    return;
  }
  if (method == FillMethod::Vertical) {
    EmitQuad(list, sprite.texture.get(), {r.x, r.y, r.z, Lerp(r.y, r.w, amount)},
             {uv.x, Lerp(uv.w, uv.y, amount), uv.z, uv.w}, m, color);
    return;
  }
  // Radial: a fan of thin triangles from the centre, clockwise from twelve o'clock, each a degenerate quad.
  const int steps = std::max(1, static_cast<int>(std::ceil(amount * 64)));
  const glm::vec2 centre((r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f),
      half((r.z - r.x) * 0.5f, (r.w - r.y) * 0.5f);
  auto edge = [&](float angle) {  // the rectangle's edge point in that direction
    const glm::vec2 d(std::sin(angle), std::cos(angle));
    // Scales the larger component to 1, which puts the point on the border of a unit square; half
    // then stretches that to the rectangle. At 45 degrees both components become 1, so the point
    // is the top-right corner whatever the proportions. Sine in x and cosine in y make angle 0
    // point up and growing angles turn clockwise.
    const float k = 1.0f / std::max(std::abs(d.x), std::abs(d.y));
    return centre + d * k * half;
  };
  auto vertex = [&](glm::vec2 p) {
    const float u = Lerp(uv.x, uv.z, (p.x - r.x) / (r.z - r.x)),
                v = Lerp(uv.w, uv.y, (p.y - r.y) / (r.w - r.y));
    return Vertex{ToTarget(m, p.x, p.y), color, {u, v}};
  };
  for (int i = 0; i < steps; ++i) {
    const float a0 = glm::two_pi<float>() * amount * static_cast<float>(i) / static_cast<float>(steps),
                a1 = glm::two_pi<float>() * amount * static_cast<float>(i + 1) / static_cast<float>(steps);
    const Vertex c = vertex(centre);
    // The third vertex lies on the edge halfway between the two angles, so the four corners make a
    // thin wedge that starts and ends where its neighbours do.
    const Vertex v[4] = {c, vertex(edge(a0)), vertex(edge((a0 + a1) * 0.5f)), vertex(edge(a1))};
    list.AddQuad(sprite.texture.get(), v);
  }
}

}  // namespace engine
