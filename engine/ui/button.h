// Button: a clickable UI object. It tints its target graphic for its state (normal, highlighted, pressed,
// disabled) and calls onClick when a press is released over it, while it and its canvas groups are
// interactable.
#pragma once

#include "engine/core/delegate_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor = Color::FromHex(0xF5F5F5);
  Color pressedColor = Color::FromHex(0xC8C8C8);
  Color disabledColor = Color::FromHex(0xC8C8C8, 0.5f);
  void Describe(Fields& f);
};

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // found on the same object when not set
  ColorBlock colors;
  DelegateList<> onClick;

  // Interactable itself and under no canvas group that forbids it.
  bool IsInteractable() const;

  void OnPointerDown(PointerEventData&) override;
  void OnPointerUp(PointerEventData&) override;
  void OnPointerClick(PointerEventData&) override;
  void OnPointerEnter(PointerEventData&) override;
  void OnPointerExit(PointerEventData&) override;
  void Awake() override;
  void LateUpdate() override { Tint(); }
  void Describe(Fields& f) override;

 private:
  void Tint();
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
