/*
 * Passes a press on to the effect and the button, with the click sound first; an object without a
 * Button still gets the sound and the squeeze.
 */
#include "game/view/press_feedback.h"

#include "engine/ui/button.h"
#include "framework/effects/button_effect.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"

void PressFeedback::OnPointerDown(engine::PointerEventData& data) {
  engine::Ref<engine::Button> button = GetComponent<engine::Button>();
  if (button && !button->IsInteractable()) return;
  if (auto sound = Main::Sound()) sound->Play("ui_click", /*loop=*/false);
  if (auto effect = GetComponent<ButtonEffect>()) effect->OnPointerDown(data);
  if (button) button->OnPointerDown(data);
}

// Does not ask whether the button is interactable, so one disabled while held still gets its
// release.
void PressFeedback::OnPointerUp(engine::PointerEventData& data) {
  if (auto effect = GetComponent<ButtonEffect>()) effect->OnPointerUp(data);
  if (auto button = GetComponent<engine::Button>()) button->OnPointerUp(data);
}
