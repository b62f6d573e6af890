// UICircularLayoutGroupUI: places its children on the ellipse that fits its rectangle, the first at the top
// centre and the rest clockwise at equal angles, each 2 x childRadius square.
#pragma once

#include "engine/ui/layout_group.h"

class UICircularLayoutGroupUI : public engine::LayoutGroup {
 public:
  enum class Axis { X, Y };

  float childRadius = 30;
  float containerPadding = 1;
  float angle = 0;
  float containerRadius = 0;
  float radiusPadded = 0;

  void Describe(engine::Fields& f) override;

 protected:
  void Arrange(engine::RectTransform& self) override;

 private:
  // The input pass of one axis: the angle step and the radii along it.
  void Measure(engine::RectTransform& self, Axis axis);
  // The offset of child i from the left (X) or top (Y) edge.
  float Along(size_t i, Axis axis) const;
};
