// Layout groups: place the active children of a rectangle in a row, a column or a grid, from the top-left,
// inside a padding, with spacing. The arrangement is redone only when something it depends on changed.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/text_layout.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class LayoutGroup : public Component {
 public:
  glm::vec4 padding{0};  // left, right, top, bottom
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void ArrangeIfChanged();
  // How many times the children were placed (for tests of idle frames).
  int arrangeCount() const { return arrangeCount_; }
  void Describe(Fields& f) override;

 protected:
  virtual void Arrange(RectTransform& self) = 0;
  // Places a child's rectangle with its top-left corner at (x, y) from the parent's top-left, y down.
  static void Place(RectTransform& self, RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
  // The active children.
  void Children(RectTransform& self);
  std::vector<RectTransform*> children_;

 private:
  uint64_t Signature(RectTransform& self);
  uint64_t signature_ = 0;
  int arrangeCount_ = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  void Describe(Fields& f) override;

 protected:
  void ArrangeAlong(RectTransform& self, int axis);
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 protected:
  void Arrange(RectTransform& self) override { ArrangeAlong(self, 0); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 protected:
  void Arrange(RectTransform& self) override { ArrangeAlong(self, 1); }
};

ENGINE_ENUM(GridConstraint, int, Flexible, FixedColumnCount, FixedRowCount)

class GridLayoutGroup : public LayoutGroup {
 public:
  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0, 0};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
  void Describe(Fields& f) override;

 protected:
  void Arrange(RectTransform& self) override;
};

}  // namespace engine
