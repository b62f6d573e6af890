// ScrollRect: a view that the pointer drags its content through, horizontally and/or vertically. Clamped
// content stops at its edges; elastic content can be pulled past them and springs back; with inertia it
// glides on after release, slowing down.
#pragma once

#include "engine/core/delegate_list.h"
#include "engine/core/enum_names.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_ENUM(MovementType, int, Unrestricted, Elastic, Clamped)

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // this object's rectangle when not set
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  glm::vec2 velocity{0};
  DelegateList<glm::vec2> onValueChanged;

  // 0..1 on each axis: 0 at the left / bottom end of the content, 1 at the right / top.
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;
  void Describe(Fields& f) override;

 private:
  RectTransform* View() const;
  // How far the content lies beyond its allowed range if moved by `delta` (0 when inside).
  glm::vec2 Overshoot(glm::vec2 delta) const;
  float Scale() const;

  bool dragging_ = false;
  glm::vec2 pointerStart_{0};
  glm::vec2 contentStart_{0};
  glm::vec2 previousPosition_{0};
};

}  // namespace engine
