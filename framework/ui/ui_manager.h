// UIManager: the framework's UI service, reached as Main::UI(). It owns no panels: every call goes to the
// HUD's screen manager or popup manager, which it prepares (screens first, then popups) when it is created.
//
//   Main::UI()->ShowScreen<GameplayUI>();
//   if (auto win = Main::UI()->ShowPopup<WinPopup>()) win->SetLevel(level);
//
// Asking whether a screen or popup is showing gives false for one the managers do not list.
#pragma once

#include <string>
#include <vector>

#include "framework/registry/game_framework_component.h"
#include "framework/ui/hud.h"

class UIManager : public GameFrameworkComponent {
 public:
  engine::Ref<Zorv::HUD> _hud;

  void Awake() override;
  void Describe(engine::Fields& f) override;

  engine::Ref<UIMoveEffect> ParticleUI() const { return _hud ? _hud->ParticleUI() : nullptr; }
  engine::Ref<engine::Canvas> GetCanvas() const { return _hud ? _hud->GetCanvas() : nullptr; }
  engine::Ref<engine::Camera> GetUICamera() const { return _hud ? _hud->GetUICamera() : nullptr; }

  // Screens.
  template <class T>
  engine::Ref<T> ShowScreen() {
    return Screens() ? Screens()->Show<T>() : nullptr;
  }
  void ShowScreen(const engine::Ref<Zorv::UIScreen>& screen);
  bool IsScreenShowing(const engine::Ref<Zorv::UIScreen>& screen) const;
  void HideScreen(const engine::Ref<Zorv::UIScreen>& screen);
  template <class T>
  engine::Ref<T> GetScreen() {
    return Screens() ? Screens()->GetScreen<T>() : nullptr;
  }
  std::vector<engine::Ref<Zorv::UIScreen>>& GetAllScreens();

  // Popups.
  template <class T>
  engine::Ref<T> ShowPopup(bool isHidePrevPopup = true) {
    return Popups() ? Popups()->Show<T>(isHidePrevPopup) : nullptr;
  }
  template <class T>
  engine::Ref<T> ShowPopup(const std::string& path, bool isHidePrevPopup = true) {
    return Popups() ? Popups()->Create<T>(path, isHidePrevPopup) : nullptr;
  }
  // A text literal is a path, not a flag.
  template <class T>
  engine::Ref<T> ShowPopup(const char* path, bool isHidePrevPopup = true) {
    return ShowPopup<T>(std::string(path), isHidePrevPopup);
  }
  template <class T>
  engine::Ref<T> ShowPopupAny() {
    return Popups() ? Popups()->ShowAny<T>() : nullptr;
  }
  void ShowPopup(const engine::Ref<Zorv::Popup>& popup);
  void HidePopup(const engine::Ref<Zorv::Popup>& popup);
  template <class T>
  engine::Ref<T> ShowOverlayPopup(const std::string& path) {
    return Popups() ? Popups()->ShowOverlay<T>(path) : nullptr;
  }
  template <class T>
  engine::Ref<T> GetPopup() {
    return Popups() ? Popups()->Get<T>() : nullptr;
  }
  bool IsPopupShowing(const engine::Ref<Zorv::Popup>& popup) const;
  std::vector<engine::Ref<Zorv::Popup>>& GetAllPopups();
  template <class T>
  void DeletePopup(const engine::Ref<T>& popup) {
    if (Popups()) Popups()->Delete(engine::Ref<Zorv::Popup>(popup));
  }

 private:
  Zorv::ScreenManager* Screens() const { return _hud ? _hud->GetScreenManager().get() : nullptr; }
  Zorv::PopupManager* Popups() const { return _hud ? _hud->GetPopupManager().get() : nullptr; }
};
