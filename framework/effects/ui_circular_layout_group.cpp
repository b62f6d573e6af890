/*
 * Computes child positions one axis at a time. Measure overwrites the shared angle and radii for
 * an axis, and Along reads them, so each axis must be measured right before its offsets are taken.
 */
#include "framework/effects/ui_circular_layout_group.h"

#include <cmath>

#include "engine/assets/fields.h"

void UICircularLayoutGroupUI::Describe(engine::Fields& f) {
  LayoutGroup::Describe(f);
  f("childRadius", childRadius)("containerPadding", containerPadding);
}

void UICircularLayoutGroupUI::Measure(engine::RectTransform& self, Axis axis) {
  angle = children_.empty() ? 0 : (360.0f / static_cast<float>(children_.size())) * 0.017453292f;
  const engine::Rect r = self.rect();
  containerRadius = (axis == Axis::X ? r.width : r.height) / 2;
  radiusPadded = containerRadius - containerPadding - childRadius;
}

float UICircularLayoutGroupUI::Along(size_t i, Axis axis) const {
  const float a = angle * static_cast<float>(i) - 1.5707964f;
  // With a 200 x 200 rectangle and the default sizes the radii are 100 and 69, so child 0, at -90
  // degrees, gets left 0 + 100 - 30 = 70 and top -69 + 70 = 1, the padding.
  return (axis == Axis::X ? std::cos(a) : std::sin(a)) * radiusPadded + containerRadius - childRadius;
}

void UICircularLayoutGroupUI::Arrange(engine::RectTransform& self) {
  Children(self);
  std::vector<glm::vec2> corners(children_.size());
  for (Axis axis : {Axis::X, Axis::Y}) {
    Measure(self, axis);
    for (size_t i = 0; i < children_.size(); ++i)
      (axis == Axis::X ? corners[i].x : corners[i].y) = Along(i, axis);
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    Place(self, *children_[i], corners[i], glm::vec2(2 * childRadius));
  }
}
