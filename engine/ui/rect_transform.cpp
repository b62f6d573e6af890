/*
 * Keeps two descriptions of a rectangle's place in step: anchors with anchored position, and the
 * transform's local position. Setters store their value and call Apply, which derives the local
 * position and walks down the child rectangles. OnPlacementChanged goes the other way, and the
 * shared counter `placing` keeps it from answering moves that Apply makes itself.
 */
#include "engine/ui/rect_transform.h"

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// While rectangles are being placed, local positions follow anchors, not the other way round.
int placing = 0;
}  // namespace

Rect RectTransform::ParentRect() const {
  if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  // Under no rectangle the parent is empty and at the origin, so anchors add nothing and the size
  // is just the size delta.
  return {};
}

Rect RectTransform::rect() const {
  const Rect parent = ParentRect();
  // In a parent 400 wide, anchors 0.25 to 0.75 span 200; a size delta of 20 makes 220, and a
  // centred pivot puts x at -110.
  const glm::vec2 size = (anchorMax_ - anchorMin_) * parent.size() + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
  // The pivot picks the point between the anchors: with anchors 0 and 1 and pivot 0.5 it is the
  // middle of the parent.
  const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parent.min() + anchor * parent.size();
}

void RectTransform::Apply() {
  // A counter and not a flag, because Apply recurses: the inner calls finish while the outer one
  // is still placing.
  ++placing;
  const glm::vec2 at = AnchorReference(ParentRect()) + anchoredPosition_;
  const glm::vec3 local = localPosition();
  if (local.x != at.x || local.y != at.y) SetLocalPosition({at.x, at.y, local.z});
  // Children are placed again even if this position did not change, since a new size or pivot
  // alone shifts their anchor points.
  for (Transform* child : children()) {
    if (auto* r = dynamic_cast<RectTransform*>(child)) r->Apply();
  }
  --placing;
}

void RectTransform::OnPlacementChanged() {
  if (placing > 0) return;
  // Someone moved the object by its position: keep the anchored position in step.
  anchoredPosition_ = glm::vec2(localPosition()) - AnchorReference(ParentRect());
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
  anchorMin_ = v;
  Apply();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
  anchorMax_ = v;
  Apply();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}
void RectTransform::SetPivot(glm::vec2 v) {
  pivot_ = v;
  Apply();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  anchoredPosition_ = v;
  Apply();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  glm::vec2 delta = sizeDelta_;
  // Takes off what the anchors already span: a size of 300 stretched over a parent of 400 needs a
  // delta of -100.
  delta[axis] = size - (anchorMax_[axis] - anchorMin_[axis]) * ParentRect().size()[axis];
  SetSizeDelta(delta);
}

void RectTransform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  anchoredPosition_ = {0, 0};
  Apply();
}

void RectTransform::GetWorldCorners(glm::vec3 (&corners)[4]) const {
  const Rect r = rect();
  const glm::vec2 local[4] = {
      {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (int i = 0; i < 4; ++i) corners[i] = TransformPoint({local[i], 0});
}

void RectTransform::Describe(Fields& f) {
  Transform::Describe(f);
  f("anchorMin", anchorMin_)("anchorMax", anchorMax_)("pivot", pivot_)("anchoredPosition", anchoredPosition_);
  f("sizeDelta", sizeDelta_);
  // Reading fills the fields directly, past the setters, so the local position has to be brought
  // up to date here.
  if (f.reading()) Apply();
}

GameObject& CreateUiObject(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent, nullptr, std::make_unique<RectTransform>());
}

}  // namespace engine
