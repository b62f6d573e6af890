/*
 * Passes visibility and parenting on to the scene object, and leaves the scene alone once that
 * object is gone.
 */
#include "framework/entity/entity.h"

void Entity::Show() {
  if (gameObject_) gameObject_->SetActive(true);
  // Records the last call, even without an object.
  isActive_ = true;
}

void Entity::Hide() {
  if (gameObject_) gameObject_->SetActive(false);
  isActive_ = false;
}

void Entity::SetParent(engine::Transform& parent) {
  if (gameObject_) gameObject_->transform().SetParent(&parent, true);
}

void Entity::SetParentNull() {
  if (gameObject_) gameObject_->transform().SetParent(nullptr, true);
}
