// Appearer: scales an object in from nothing when it is enabled (after `appearAfter` seconds) and out again
// on Hide. It runs in real time, so it appears at its pace whatever the game's time scale.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class Appearer : public engine::Component {
 public:
  engine::Ref<engine::Transform> rootAppear;  // what scales; this object when unset
  float scaleInit = 0;
  engine::Ease animStartButton = engine::Ease::OutBack;
  engine::Ease animEndButton = engine::Ease::InBack;
  float duration = 0.3f;
  float appearAfter = 0;  // below 0: wait for a call of Show
  float hideDelay = 0;
  bool shown = false;

  void Show();
  void Hide();
  void HideWithDelay() { Invoke(&Appearer::Hide, hideDelay); }

  void OnEnable() override;
  void OnDisable() override;
  void Describe(engine::Fields& f) override;

 private:
  engine::Transform& Root() const { return rootAppear ? *rootAppear : transform(); }
};
