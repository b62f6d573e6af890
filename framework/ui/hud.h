// HUD: the UI root, holding the canvas, the UI camera, the screen and popup managers and the coin-burst
// effect. It has no behaviour of its own.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"

class UIMoveEffect;

namespace Zorv {

class HUD : public engine::Component {
 public:
  engine::Ref<ScreenManager> _screenManager;
  engine::Ref<PopupManager> _popupManager;
  engine::Ref<engine::Camera> _uiCamera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<UIMoveEffect> _uiMoveEffect;

  const engine::Ref<ScreenManager>& GetScreenManager() const { return _screenManager; }
  const engine::Ref<PopupManager>& GetPopupManager() const { return _popupManager; }
  const engine::Ref<UIMoveEffect>& ParticleUI() const { return _uiMoveEffect; }
  const engine::Ref<engine::Canvas>& GetCanvas() const { return _canvas; }
  const engine::Ref<engine::Camera>& GetUICamera() const { return _uiCamera; }

  void Describe(engine::Fields& f) override;
};

}  // namespace Zorv
