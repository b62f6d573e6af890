// Graphic: the base of what a UI canvas draws (images, raw images, text). A canvas walks its objects in
// hierarchy order (parents before children, siblings in order), so later siblings draw in front.
#pragma once

#include <glm/mat4x4.hpp>
#include <memory>

#include "engine/assets/fields.h"
#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct UiDrawContext {
  DrawList& list;
  glm::mat4 toTarget;       // this object's local space to target pixels, y down
  float alpha = 1;          // of the canvas groups above
  float pixelsPerUnit = 1;  // target pixels per local unit, at the window's density
};

class Graphic : public Component {
 public:
  Color color = Color::White();
  Ref<Material> material;  // its main colour multiplies the colour; none: white
  bool raycastTarget = true;

  // A tint that buttons set for their states; multiplies the colour.
  void SetStateTint(const Color& tint) { stateTint_ = tint; }
  Color drawColor(float alpha) const;

  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
  Rect rect() const;
  virtual void DrawGraphic(UiDrawContext& context) = 0;
  void Describe(Fields& f) override;

 private:
  Color stateTint_ = Color::White();
};

ENGINE_ENUM(ImageType, int, Simple, Sliced, Tiled, Filled)

// Image: a sprite in its rectangle. A UI sprite's pixels per unit say how many of its pixels make one canvas
// unit (1 for art drawn for the 1080 x 1920 canvas), which sizes nine-slice borders and the native size.
class Image : public Graphic {
 public:
  Asset<Sprite> sprite;  // none: a plain rectangle of the colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1;  // scales a nine-slice border
  glm::vec2 textureOffset{0};         // scrolls a simple image's picture through it, repeating

  void SetSprite(std::shared_ptr<const Sprite> s) { sprite = {s ? s->name : "", std::move(s)}; }
  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();
  void DrawGraphic(UiDrawContext& context) override;
  void Describe(Fields& f) override;
};

// RawImage: a texture shown through a rectangle of texture coordinates (x, y from the bottom-left, width,
// height); moving the rectangle scrolls a repeating pattern.
class RawImage : public Graphic {
 public:
  std::shared_ptr<const Texture> texture;
  glm::vec4 uvRect{0, 0, 1, 1};

  void DrawGraphic(UiDrawContext& context) override;
  void Describe(Fields& f) override;
};

}  // namespace engine
