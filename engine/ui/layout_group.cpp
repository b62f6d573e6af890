/*
 * Arranges the active children of a rectangle when a hash of the inputs differs from the one
 * stored last time. ArrangeIfChanged drives it all: it computes the signature, fills children_,
 * calls the subclass's Arrange and stores a new signature. The subclasses work out top-left
 * corners with y down inside the padding, and Place turns those into anchors, size and anchored
 * position. Arrange reads children_ and so depends on Children having run just before it.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {
uint64_t Mix(uint64_t h, const void* data, size_t size) {
  // Each byte is xored in and the result multiplied, so the order of the bytes matters; the
  // unsigned product wraps on overflow by design of the type.
  const auto* bytes = static_cast<const unsigned char*>(data);
  // The analyzer does not follow a float's bytes read through a char pointer, and calls them garbage.
  for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;  // NOLINT(clang-analyzer-core.*)
  return h;
}
template <class T>
uint64_t Mix(uint64_t h, const T& value) {
  // Hashes the value's raw bytes, so types passed here should have no padding, whose content is
  // unspecified. 0.0f and -0.0f count as different.
  return Mix(h, &value, sizeof(value));
}
// Where along a span of `free` room an alignment of 0 (start), 1 (middle) or 2 (end) puts the content.
float Offset(int alignment, float free) { return alignment == 0 ? 0 : alignment == 1 ? free * 0.5f : free; }
}  // namespace

void LayoutGroup::Children(RectTransform& self) {
  children_.clear();
  for (Transform* child : self.children()) {
    auto* r = dynamic_cast<RectTransform*>(child);
    if (r && r->gameObject().activeSelf()) children_.push_back(r);
  }
}

// Inactive children are hashed too, with their active flag, so switching one on or off triggers a
// new arrangement, as does reordering siblings. A child's position and anchors are not part of the
// hash, so moving a child by hand does not by itself bring it back into line.
uint64_t LayoutGroup::Signature(RectTransform& self) {
  uint64_t h = 1469598103934665603ull;
  h = Mix(h, self.rect().size());
  h = Mix(h, padding);
  h = Mix(h, childAlignment);
  for (Transform* child : self.children()) {
    auto* r = dynamic_cast<RectTransform*>(child);
    if (!r) continue;
    h = Mix(h, reinterpret_cast<uintptr_t>(r));  // which child, by its address
    h = Mix(h, r->gameObject().activeSelf());
    h = Mix(h, r->sizeDelta());
    h = Mix(h, r->pivot());
  }
  // The subclass's own settings, as their bytes.
  if (auto* line = dynamic_cast<HorizontalOrVerticalLayoutGroup*>(this)) {
    h = Mix(h, line->spacing);
    const bool flags[4] = {line->childControlWidth, line->childControlHeight, line->childForceExpandWidth,
                           line->childForceExpandHeight};
    h = Mix(h, flags);
  } else if (auto* grid = dynamic_cast<GridLayoutGroup*>(this)) {
    h = Mix(h, grid->cellSize);
    h = Mix(h, grid->spacing);
    h = Mix(h, grid->constraint);
    h = Mix(h, grid->constraintCount);
  }
  return h;
}

void LayoutGroup::ArrangeIfChanged() {
  auto* self = dynamic_cast<RectTransform*>(&transform());
  if (!self || !isActiveAndEnabled()) return;
  if (Signature(*self) == signature_) return;
  Children(*self);
  Arrange(*self);
  ++arrangeCount_;
  signature_ = Signature(*self);  // after placing, so sizes this group set count as settled
}

void LayoutGroup::Place(RectTransform&, RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
  const glm::vec2 corner{0, 1};
  // With both anchors on the parent's top-left corner the span is zero, so the size delta set
  // below is the full size. The test avoids re-placing the child's subtree when the anchors are
  // already there.
  if (child.anchorMin() != corner || child.anchorMax() != corner) child.SetAnchors(corner, corner);
  child.SetSizeDelta(size);
  const glm::vec2 pivot = child.pivot();
  // Goes from the top-left corner to the pivot and flips y to point up. A top-left of (10, 20)
  // with size (100, 40) and a centred pivot gives (60, -40).
  child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

void LayoutGroup::Describe(Fields& f) { f("padding", padding)("childAlignment", childAlignment); }

// Axis 0 lays out a row and axis 1 a column; the glm vectors are indexed by it so that one routine
// serves both. The first pass measures the total length, which alignment needs before the second
// pass can place anything.
void HorizontalOrVerticalLayoutGroup::ArrangeAlong(RectTransform& self, int axis) {
  const int cross = 1 - axis;
  const Rect r = self.rect();
  const glm::vec2 inner{r.width - padding.x - padding.y, r.height - padding.z - padding.w};
  const bool control[2] = {childControlWidth, childControlHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
  const size_t n = children_.size();
  if (n == 0) return;
  // The equal share after the gaps: 320 units with spacing 10 and 3 children leave 300, so 100
  // each. The empty case has returned already, so n is not zero here.
  const float share = (inner[axis] - spacing * static_cast<float>(n - 1)) / static_cast<float>(n);
  float total = spacing * static_cast<float>(n - 1);
  for (RectTransform* child : children_) {
    // A child takes the share only when its size is both controlled and expanded along the axis;
    // otherwise its present size counts.
    total += control[axis] && expand[axis] ? share : child->rect().size()[axis];
  }
  // The anchor's value counts along rows of three: 5 gives column 2 (right) and row 1 (middle).
  const int column = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
  const int along = axis == 0 ? column : row, across = axis == 0 ? row : column;
  // An inner length of 300 with 200 of content starts at 50 when centred. Content that is too long
  // makes the room negative, so centred content overflows evenly at both ends.
  float pen = Offset(along, inner[axis] - total);
  for (RectTransform* child : children_) {
    // Read before Place changes the anchors, so a child that was stretched keeps the size it has
    // now.
    glm::vec2 size = child->rect().size();
    if (control[axis] && expand[axis]) size[axis] = share;
    // Across the axis, control alone fills the inner size; the expand flag is not consulted.
    if (control[cross]) size[cross] = inner[cross];
    glm::vec2 topLeft;
    topLeft[axis] = pen;
    topLeft[cross] = Offset(across, inner[cross] - size[cross]);
    Place(self, *child, topLeft + glm::vec2(padding.x, padding.z), size);
    pen += size[axis] + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::Describe(Fields& f) {
  LayoutGroup::Describe(f);
  f("spacing", spacing)("childControlWidth", childControlWidth)("childControlHeight", childControlHeight);
  f("childForceExpandWidth", childForceExpandWidth)("childForceExpandHeight", childForceExpandHeight);
}

void GridLayoutGroup::Arrange(RectTransform& self) {
  const Rect r = self.rect();
  const float innerWidth = r.width - padding.x - padding.y;
  const int n = static_cast<int>(children_.size());
  if (n == 0) return;
  int columns = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
  } else if (constraint == GridConstraint::FixedRowCount) {
    // Division rounded up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
    columns = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
  } else {
    // A row of cells has one gap fewer than cells, so one spacing is added to the width first:
    // (320 + 10) / (100 + 10) gives 3 columns. At least one column is kept even when a cell is
    // wider than the room.
    columns = std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x) / (cellSize.x + spacing.x))));
  }
  const int rows = (n + columns - 1) / columns;
  // Two children in a grid of four columns are aligned as a block two cells wide, without the
  // empty columns.
  const int used = std::min(columns, n);
  const glm::vec2 cells{static_cast<float>(used), static_cast<float>(rows)};
  const glm::vec2 block = cells * cellSize + (cells - 1.0f) * spacing;
  const int column = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
  const glm::vec2 start{padding.x + Offset(column, innerWidth - block.x),
                        padding.z + Offset(row, r.height - padding.z - padding.w - block.y)};
  for (int i = 0; i < n; ++i) {
    // Fills row by row: with 3 columns, child 4 lands in column 1 of row 1.
    const int across = i % columns, down = i / columns;
    const glm::vec2 cell{static_cast<float>(across), static_cast<float>(down)};
    Place(self, *children_[i], start + cell * (cellSize + spacing), cellSize);
  }
}

void GridLayoutGroup::Describe(Fields& f) {
  LayoutGroup::Describe(f);
  f("cellSize", cellSize)("spacing", spacing)("constraint", constraint)("constraintCount", constraintCount);
}

}  // namespace engine
