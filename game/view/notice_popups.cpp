/*
 * Animates and closes the small notices. The two covers share one path: Show starts _tween, its
 * completion calls Finish, which hides the popup and registers RunCompletion, and that runs
 * OnLoadingComplete once the popup has closed. An opener therefore has to set OnLoadingComplete
 * before the cover closes. The spinner has no timer of its own, and the update notice destroys its
 * object instead of merely hiding it.
 */
#include "game/view/notice_popups.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"
#include "framework/utility/extensions.h"
#include "game/startup/splash_manager.h"

void LoadingAdsPopup::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_wheel", _wheel);
}

void LoadingAdsPopup::Show() {
  if (transform().parent()) Extensions::SetTopSibling(transform());
  Popup::Show();
}

// One turn a second, in real time, so that a paused game still shows the purchase under way.
void LoadingAdsPopup::Update() {
  if (!_wheel) return;
  // The angle comes from the fraction of the current second, so nothing accumulates: at 12.25 s
  // the fraction is 0.25 and the angle -90 degrees.
  const float angle =
      -360.0f * float(engine::Time::unscaledTime() - std::floor(engine::Time::unscaledTime()));
  _wheel->SetLocalEulerAngles(glm::vec3(0, 0, angle));
}

void UpdateVersionPopup::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_btnUpdate", _btnUpdate)("_btnClose", _btnClose);
}

void UpdateVersionPopup::Initialize(Zorv::PopupManager* popupManager) {
  Popup::Initialize(popupManager);
  if (_btnUpdate)
    _btnUpdate->onClick.Add(engine::Delegate<void()>(this, &UpdateVersionPopup::OnUpdateButtonClicked));
  if (_btnClose)
    _btnClose->onClick.Add(engine::Delegate<void()>(this, &UpdateVersionPopup::OnCloseButtonClicked));
}

// The notice is not shown again in this scene: it goes with its object.
void UpdateVersionPopup::Hide() { engine::Destroy(&gameObject()); }

// Sets the scale outright rather than multiplying it, so repeated shows do not enlarge the first
// child further.
void TimedCoverPopup::ScaleForTablet() {
  if (transform().childCount() == 0) return;
  const float scale = MultiScreen::IsIPad() ? 1.25f : 1.0f;
  transform().GetChild(0)->SetLocalScale({scale, scale, 0});
}

void TimedCoverPopup::Finish() {
  Hide();
  _tween = {};
  _afterClosed.AddListener(engine::Delegate<void()>(this, &TimedCoverPopup::RunCompletion));
}

// The action is moved out and the field and listeners are cleared before the call, so the action
// may set a new OnLoadingComplete for another showing without losing it.
void TimedCoverPopup::RunCompletion() {
  engine::Delegate<void()> action = std::move(OnLoadingComplete);
  OnLoadingComplete = {};
  _afterClosed.RemoveAllListeners();
  if (action) action();
}

void LoadingPopup::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_loadingImage", _loadingImage);
}

void LoadingPopup::Show() {
  Popup::Show();
  ScaleForTablet();
  if (_loadingImage) _loadingImage->fillAmount = 0;
  // A tween left from an earlier Show would otherwise call Finish a second time.
  _tween.Kill();
  const engine::Ref<engine::Image> image = _loadingImage;
  // The bar waits 0.2 s, then fills over 2 s along a square curve: one second into the fill it
  // stands at 0.25.
  _tween = engine::tween::To(
               engine::Delegate<float()>::Bind(*this, [image] { return image ? image->fillAmount : 0; }),
               engine::Delegate<void(float)>::Bind(*this,
                                                   [image](float v) {
                                                     if (image) image->fillAmount = v;
                                                   }),
               1, 2)
               .SetDelay(0.2f)
               .SetEase(engine::Ease::InQuad)
               .SetTarget(*this)
               .OnComplete(engine::Delegate<void()>::Bind(*this, [this, image] {
                 Finish();
                 if (image) image->fillAmount = 1;
               }));
}

void TransitionScenePopup::Show() {
  Popup::Show();
  if (auto sound = Main::Sound()) sound->PauseAll();
  ScaleForTablet();
  if (transform().parent()) Extensions::SetTopSibling(transform());
  // Without this, an earlier call still pending would hide the cover too soon and resume the
  // sounds.
  _tween.Kill();
  _tween = engine::tween::DelayedCall(1.5f, engine::Delegate<void()>::Bind(*this,
                                                                           [this] {
                                                                             Finish();
                                                                             if (auto sound = Main::Sound())
                                                                               sound->ResumeAll();
                                                                           }))
               .SetUpdate(true)
               .SetTarget(*this);
}
