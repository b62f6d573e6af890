// SpriteRenderer: draws a sprite at its object's place, tinted (by its colour and its material's main
// colour), optionally mirrored, whole or nine-sliced.
#pragma once

#include <glm/vec2.hpp>

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer_2d.h"
#include "engine/render/sprite.h"

namespace engine {

ENGINE_ENUM(SpriteDrawMode, int, Simple, Sliced)

class SpriteRenderer : public Renderer2D {
 public:
  Asset<Sprite> sprite;
  Color color = Color::White();
  Ref<Material> material;  // none: the colour alone tints
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  glm::vec2 size{1, 1};  // local units, for Sliced

  void SetSprite(std::shared_ptr<const Sprite> s) { sprite = {s ? s->name : "", std::move(s)}; }
  // The drawn rectangle in local units (x0, y0, x1, y1), around the pivot.
  glm::vec4 localBounds() const;

  void Draw(DrawContext& context) override;
  void Describe(Fields& f) override;
};

}  // namespace engine
