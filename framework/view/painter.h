// Painter: paints with the mouse into a raw image: a round brush stamped along the pointer's path while the
// first button is held. The outermost rows and columns of the picture are never painted. With a `cursor`
// picture, the pointer shows it (pointing at `cursorHotspot`, pixels from its top-left) over the image and
// the default arrow elsewhere; disabling the painter brings the default back.
#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"

class Painter : public engine::Component {
 public:
  engine::Color color = engine::Color::Black();
  int brushSize = 5;                      // pixels; 0 or less paints nothing
  engine::Asset<engine::Texture> cursor;  // none: the pointer is left as it is
  glm::vec2 cursorHotspot{0};
  glm::vec3 offset{0};
  glm::vec3 corners[4]{};
  glm::vec3 prev{0};
  bool connect = false;

  // One round stamp centred at (x, y) in picture pixels; uploads when asked.
  void Stamp(glm::vec2 at, int radius, bool upload);
  // Stamps from a to b, a brush size apart, and uploads once.
  void Line(glm::vec2 a, glm::vec2 b);
  const std::shared_ptr<engine::Texture>& texture() const { return texture_; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void Describe(engine::Fields& f) override {
    f("color", color)("brushSize", brushSize)("cursor", cursor)("cursorHotspot", cursorHotspot);
  }

 private:
  engine::Ref<engine::Canvas> canvas_;
  std::shared_ptr<engine::Texture> texture_;
};
