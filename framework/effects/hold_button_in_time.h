// HoldButtonInTime: a press-and-hold trigger. Holding (Escape, or a pressed button) grows the object and
// fills its bar; held past `timeCompleted` it fires `Completed`, once.
#pragma once

#include "engine/assets/event_list.h"
#include "engine/core/enum_names.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"

namespace Zorv {

ENGINE_ENUM(ETypeHold, int, Button, Keyboard)

class HoldButtonInTime : public engine::Component,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler,
                         public engine::IPointerClickHandler,
                         public engine::IPointerUpHandler {
 public:
  using ETypeHold = Zorv::ETypeHold;

  ETypeHold TypeHold = ETypeHold::Keyboard;
  glm::vec3 hiddenSize{0};
  float speed = 0.3f;
  engine::Ref<engine::Transform> bar;
  float timeCompleted = 1;
  engine::EventList Completed;
  float escHeldFor = 0;
  bool isCompleted = false;
  bool isProgress = false;

  void HideText() {}

  void Start() override;
  void Update() override;
  void OnPointerEnter(engine::PointerEventData&) override {}
  void OnPointerExit(engine::PointerEventData&) override {}
  void OnPointerClick(engine::PointerEventData&) override { isProgress = true; }
  void OnPointerUp(engine::PointerEventData&) override { isProgress = false; }
  void Describe(engine::Fields& f) override;

 private:
  void OnCompleted() { Completed.Invoke(); }

  engine::Tween grow_;  // the latest grow: other tweens of this object are not its to stop
};

}  // namespace Zorv
