// Renderer2D: the base of everything drawn in the world (sprites, world text). Each frame every camera sorts
// the enabled renderers by sorting layer, then sorting order, then distance (farther first), then the order
// they were enabled in, and asks each for its quads.
#pragma once

#include <glm/mat4x4.hpp>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

struct DrawContext {
  DrawList& list;
  glm::mat4 worldToTarget;  // world units to target pixels, y down
  float pixelsPerUnit = 1;  // target pixels per world unit, at the window's density
};

class Renderer2D : public Component {
 public:
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);
  int sortingLayerValue() const { return sortingLayerValue_; }
  int sortingOrder = 0;

  // Adds this renderer's quads.
  virtual void Draw(DrawContext& context) = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Describe(Fields& f) override;
  uint64_t enableSequence() const { return enableSequence_; }

 private:
  std::string sortingLayerName_ = "Default";
  int sortingLayerValue_ = 0;
  uint64_t enableSequence_ = 0;
};

}  // namespace engine
