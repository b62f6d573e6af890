/*
 * Stores placement as local values and derives world values by walking up the parents. Each change
 * of placement goes through MarkChanged, which marks the whole subtree stale; the matrix is
 * rebuilt when next asked for. Re-parenting and sibling moves edit either the parent's child list
 * or, for a root, the scene's root list.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

Transform::~Transform() = default;

// Goes down the whole subtree, since a child's world matrix contains its parent's. The flag is set
// before the hook, so a hook that reads localToWorld gets the new matrix.
void Transform::MarkChanged() {
  worldDirty_ = true;
  ++version_;
  OnPlacementChanged();
  for (Transform* child : children_) child->MarkChanged();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkChanged();
}

void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  MarkChanged();
}

glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(glm::quat(glm::radians(degrees)));
}

void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkChanged();
}

const glm::mat4& Transform::localToWorld() const {
  if (worldDirty_) {
    // Applied right to left: scale, rotate, translate. Unrotated, with scale 2 and position (5, 0,
    // 0), the local point (1, 0, 0) lands at (7, 0, 0).
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
    worldDirty_ = false;
  }
  return localToWorld_;
}

glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::position() const { return {localToWorld()[3]}; }

void Transform::SetPosition(const glm::vec3& p) {
  // With an unrotated, unscaled parent at (10, 0, 0), the world point (12, 0, 0) becomes local (2,
  // 0, 0).
  SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(p, 1)) : p);
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

// Multiplies the scales axis by axis and ignores rotation, so it is only approximate below a
// rotated parent with uneven scale.
glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return {localToWorld() * glm::vec4(local, 1)};
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return {worldToLocal() * glm::vec4(world, 1)};
}

// Only unlinks; the caller must call MarkChanged if the transform lives on. The scene must still
// be the old one here, because a root is looked up in that scene's list.
void Transform::DetachFromParent() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else if (Scene* scene = gameObject().scene()) {
    std::erase(scene->roots_, &gameObject());
  }
}

void Transform::AttachTo(Transform* parent) {
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    gameObject().scene_ = parent_->gameObject().scene_;
  } else if (Scene* scene = gameObject().scene()) {
    scene->roots_.push_back(&gameObject());
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A null parent passes this test even for a root, which then moves to the end of its scene's
  // roots.
  if (parent == parent_ && parent) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) return;  // no cycles
  // Read before detaching, while the old parent still counts.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  AttachTo(parent);
  if (worldPositionStays) {
    localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation;
    const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
    // The clamp avoids division by zero, and the sign restores mirroring: world 6 under parent -2
    // gives 6 / 2 * -1 = -3, and -3 * -2 is 6 again. A parent scale of 0 gives 0.
    localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    localPosition_ =
        parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(worldPosition, 1)) : worldPosition;
  }
  MarkChanged();
  // The new parent may differ from the old one in being active.
  gameObject().RefreshActiveInHierarchy();
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // If the rest of the path is missing here, the search goes on with later siblings of the same
    // name.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
  // Starts at this transform itself, so a transform counts as its own child.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

size_t Transform::GetSiblingIndex() const {
  if (parent_) {
    auto& list = parent_->children_;
    return static_cast<size_t>(std::find(list.begin(), list.end(), this) - list.begin());
  }
  if (Scene* scene = gameObject().scene()) {
    auto& roots = scene->roots_;
    return static_cast<size_t>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
  }
  return 0;
}

namespace {
template <class T>
void MoveWithin(std::vector<T>& list, T item, size_t index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts positions after the removal: moving A to 1 in A, B, C gives B, A, C. Indexes
  // past the end are clamped to the end.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), item);
}
}  // namespace

void Transform::SetSiblingIndex(size_t index) {
  if (parent_) {
    MoveWithin(parent_->children_, this, index);
  } else if (Scene* scene = gameObject().scene()) {
    MoveWithin(scene->roots_, &gameObject(), index);
  }
  // Order does not affect the matrices, so nothing is marked stale; only the versions tell
  // observers of the new order.
  ++version_;
  if (parent_) ++parent_->version_;
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

void Transform::Describe(Fields& f) {
  glm::vec3 euler = localEulerAngles();
  f("position", localPosition_)("rotation", euler)("scale", localScale_);
  // The quaternion is rebuilt only when reading, so writing does not alter it through a round trip
  // over Euler angles.
  if (f.reading()) {
    localRotation_ = glm::quat(glm::radians(euler));
    MarkChanged();
  }
}

}  // namespace engine
