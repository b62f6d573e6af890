// RectTransform: the transform of a UI object, a rectangle placed relative to its parent's rectangle.
//
// Anchors (anchorMin, anchorMax: fractions of the parent's rectangle) say where the rectangle is tied;
// sizeDelta is its size beyond the anchors' span; anchoredPosition places its pivot relative to the anchor
// point. The local position follows from these and the parent's rectangle, and moving the object by its
// position updates anchoredPosition in turn. A change of size moves the children that are anchored to it.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/transform.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the bottom-left corner
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= xMax() && p.y <= yMax(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Transform {
 public:
  const glm::vec2& anchorMin() const { return anchorMin_; }
  const glm::vec2& anchorMax() const { return anchorMax_; }
  const glm::vec2& pivot() const { return pivot_; }
  const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
  const glm::vec2& sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 v);
  void SetAnchoredPosition(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);
  // Makes the rectangle this wide (axis 0) or tall (axis 1), whatever its anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Stretches over the whole parent.
  void Stretch();

  // The rectangle in local space, around the pivot.
  Rect rect() const;
  // The corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(glm::vec3 (&corners)[4]) const;

  void Describe(Fields& f) override;
  void Awake() override { Apply(); }

 protected:
  void OnPlacementChanged() override;

 private:
  Rect ParentRect() const;
  glm::vec2 AnchorReference(const Rect& parent) const;
  // Sets the local position from the anchors, and re-places the children.
  void Apply();

  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchoredPosition_{0, 0};
  glm::vec2 sizeDelta_{100, 100};
};

class GameObject;
// Makes a UI object: a scene object whose transform is a RectTransform.
GameObject& CreateUiObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
