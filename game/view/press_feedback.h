// PressFeedback: what a finger on a canvas button gives back: the click, through Main::Sound() (so it
// follows the player's sound switch), and the squeeze of the button's ButtonEffect, with the Button's
// own pressed state. The event system hands a press to one handler of an object, so this one, listed first,
// passes it on to the other two. A button that takes no taps gives nothing back.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

class PressFeedback : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
 public:
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void Describe(engine::Fields&) override {}
};
