/*
 * Works out whether the button can be used and which colour its graphic shows. The press and hover
 * handlers record flags that Tint reads, and Tint also runs each LateUpdate, so a change in a
 * canvas group above shows without a pointer event.
 */
#include "engine/ui/button.h"

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

void ColorBlock::Describe(Fields& f) {
  f("normalColor", normalColor)("highlightedColor", highlightedColor)("pressedColor", pressedColor);
  f("disabledColor", disabledColor);
}

bool Button::IsInteractable() const {
  if (!interactable) return false;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    Ref<CanvasGroup> group = t->gameObject().GetComponent<CanvasGroup>();
    // A disabled group neither blocks nor ends the climb.
    if (group && group->enabled()) {
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) break;
    }
  }
  return true;
}

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::Tint() {
  if (!targetGraphic) return;
  // The order ranks the states: disabled beats pressed, and pressed beats hovered.
  const Color tint = !IsInteractable() ? colors.disabledColor
                     : pressed_        ? colors.pressedColor
                     : hovered_        ? colors.highlightedColor
                                       : colors.normalColor;
  targetGraphic->SetStateTint(tint);
}

void Button::OnPointerDown(PointerEventData&) {
  pressed_ = IsInteractable();
  Tint();
}

void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  Tint();
}

void Button::OnPointerClick(PointerEventData&) {
  // Checked again here because a group may have changed between press and release.
  if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Button::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Button::Describe(Fields& f) {
  f("interactable", interactable)("targetGraphic", targetGraphic)("colors", colors);
}

}  // namespace engine
