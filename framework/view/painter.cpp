/*
 * Paints round stamps into a texture that a raw image shows. Start makes the transparent texture
 * and records the image's corners; without that texture, Update and Stamp return at once. Each
 * frame Update turns the pointer into picture pixels and, while the button stays down, joins it to
 * the previous position. Painted pixels reach the screen through Apply.
 */
#include "framework/view/painter.h"

#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/ui/input.h"

namespace {
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

void ShowCursor(const engine::Cursor& cursor) {
  if (engine::Graphics* graphics = engine::Graphics::Current()) graphics->screen().SetCursor(cursor);
}
}  // namespace

void Painter::Start() {
  canvas_ = gameObject().GetComponentInParent<engine::Canvas>();
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  engine::Ref<engine::RawImage> image = GetComponent<engine::RawImage>();
  if (!rect || !image) return;
  glm::vec3 c[4];
  rect->GetWorldCorners(c);
  for (int i = 0; i < 4; ++i) corners[i] = c[i];
  offset = corners[0];
  const engine::Rect r = rect->rect();
  // At least 1 by 1, so a rect without area still gives a valid texture.
  texture_ = std::make_shared<engine::Texture>(std::max(RoundHalfEven(r.width), 1),
                                               std::max(RoundHalfEven(r.height), 1));
  texture_->Fill({0, 0, 0, 0});
  texture_->Apply();
  image->texture = texture_;
}

// Pixels are counted from the bottom-left, y up, as the pointer is; the picture stores rows from the top.
void Painter::Stamp(glm::vec2 at, int radius, bool upload) {
  if (!texture_) return;
  const int x = RoundHalfEven(at.x);
  const int y = RoundHalfEven(at.y);
  const int w = texture_->width();
  const int h = texture_->height();
  const engine::Color32 paint = engine::ToColor32(color);
  for (int i = -radius; i < radius; ++i) {
    for (int j = -radius; j < radius; ++j) {
      const int px = x + i;
      const int py = y + j;
      if (std::sqrt(static_cast<float>(i * i + j * j)) > static_cast<float>(radius)) continue;
      if (px < 1 || px > w - 2 || py < 1 || py > h - 2) continue;
      // Flips the row: in a picture 100 high, py 1 lands in row 98.
      texture_->SetPixel(px, h - 1 - py, paint);
    }
  }
  if (upload) texture_->Apply();
}

// A brush of no size stamps nothing, and must not walk the line in steps of nothing.
void Painter::Line(glm::vec2 a, glm::vec2 b) {
  if (brushSize <= 0) return;
  const float distance = glm::length(b - a);
  if (distance == 0) {
    Stamp(a, brushSize, true);
    return;
  }
  // A brush of 5 over a distance of 20 gives a step of 0.25, so stamps fall at t 0, 0.25, 0.5 and
  // 0.75.
  const float step = static_cast<float>(brushSize) / distance;
  for (float t = 0; t < 1; t += step) Stamp(a + (b - a) * std::min(t, 1.0f), brushSize, false);
  if (texture_) texture_->Apply();
}

void Painter::Update() {
  if (!texture_) return;
  const float scale = canvas_ ? canvas_->scaleFactor : 1;
  const glm::vec3 pointer = engine::Input::mousePosition();
  const glm::vec3 p = (pointer - offset) / scale;
  const bool inside = pointer.x > corners[0].x && pointer.y > corners[0].y && pointer.x < corners[2].x &&
                      pointer.y < corners[2].y;
  if (cursor)
    ShowCursor(inside ? engine::Cursor{.image = cursor.ptr, .hotspot = cursorHotspot} : engine::Cursor{});
  const bool held = engine::Input::GetMouseButton(0);
  if (held && inside) {
    if (connect) {
      // The new position goes first because Line starts stamping at its first point; the previous
      // one had its turn a frame earlier.
      Line(p, prev);
    } else if (brushSize > 0) {
      Stamp(p, brushSize, true);
    }
  }
  // Follows the button even outside the image, so a stroke that comes back in continues from where
  // the pointer was.
  connect = held;
  prev = p;
}

void Painter::OnDisable() { ShowCursor({}); }
