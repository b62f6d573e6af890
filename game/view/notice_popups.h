// The small notices: the purchase spinner, the update notice and the two timed covers.
//
// LoadingAdsPopup: the purchase spinner. It opens on top of the popup that asked for it (that one stays
// open under it) and turns its wheel until the purchase's result hides it.
#pragma once

#include "engine/tween/tween.h"
#include "framework/ui/popup.h"

class LoadingAdsPopup : public Zorv::Popup {
 public:
  engine::Ref<engine::Transform> _wheel;
  void Show() override;
  void Update() override;
  void Describe(engine::Fields& f) override;
};

namespace engine {
class Button;
class Image;
}  // namespace engine

// The update notice: either button takes it away for the rest of the scene.
class UpdateVersionPopup : public Zorv::Popup {
 public:
  engine::Ref<engine::Button> _btnUpdate, _btnClose;
  void Initialize(Zorv::PopupManager* popupManager) override;
  void Hide() override;
  void OnUpdateButtonClicked() { Hide(); }
  void OnCloseButtonClicked() { Hide(); }
  void Describe(engine::Fields& f) override;
};

// A cover that closes by itself and then runs its opener's action once: the loading bar fills over two
// seconds; the scene cover waits 1.5 s of real time with every sound paused.
class TimedCoverPopup : public Zorv::Popup {
 public:
  engine::Delegate<void()> OnLoadingComplete;

 protected:
  void ScaleForTablet();
  // Hides the popup; once it has closed, runs the action once and forgets every after-closed listener.
  void Finish();
  engine::Tween _tween;

 private:
  void RunCompletion();
};

class LoadingPopup : public TimedCoverPopup {
 public:
  engine::Ref<engine::Image> _loadingImage;
  void Show() override;
  void Describe(engine::Fields& f) override;
};

class TransitionScenePopup : public TimedCoverPopup {
 public:
  void Show() override;
};
