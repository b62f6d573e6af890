/*
 * Forwards UI calls to the screen and popup managers of the HUD. Each call looks its manager up
 * again and, when the HUD or the manager is absent, does nothing or gives an empty or false
 * result.
 */
#include "framework/ui/ui_manager.h"

#include "engine/assets/fields.h"

namespace {
// What the list calls give when there is no HUD to list anything.
template <class T>
std::vector<engine::Ref<T>>& NoneListed() {
  // One vector per element type is shared by all callers. It is emptied on each call, so whatever
  // a caller added to the returned reference is not seen by the next one.
  static std::vector<engine::Ref<T>> none;
  none.clear();
  return none;
}
}  // namespace

void UIManager::Describe(engine::Fields& f) { f("_hud", _hud); }

void UIManager::Awake() {
  GameFrameworkComponent::Awake();
  if (!_hud) {
    Zorv::Logg::LogError("[UI] UIManager has no HUD");
    return;
  }
  if (Screens()) Screens()->Initialize();
  if (Popups()) Popups()->Initialize();
}

void UIManager::ShowScreen(const engine::Ref<Zorv::UIScreen>& screen) {
  if (Screens()) Screens()->Show(screen);
}

bool UIManager::IsScreenShowing(const engine::Ref<Zorv::UIScreen>& screen) const {
  // The state is read from the listed instance, so a template passed in place of its instance
  // gives false.
  engine::Ref<Zorv::UIScreen> listed = Screens() ? Screens()->GetScreen(screen) : nullptr;
  return listed && listed->IsShowing();
}

void UIManager::HideScreen(const engine::Ref<Zorv::UIScreen>& screen) {
  if (Screens()) Screens()->Hide(screen);
}

std::vector<engine::Ref<Zorv::UIScreen>>& UIManager::GetAllScreens() {
  return Screens() ? Screens()->GetAllScreens() : NoneListed<Zorv::UIScreen>();
}

void UIManager::ShowPopup(const engine::Ref<Zorv::Popup>& popup) {
  // This form always hides the previous popup; the template forms let the caller choose.
  if (Popups()) Popups()->Show(popup, true);
}

void UIManager::HidePopup(const engine::Ref<Zorv::Popup>& popup) {
  // Has an effect only while the popup is on top of the manager's history.
  if (Popups()) Popups()->Hide(popup);
}

bool UIManager::IsPopupShowing(const engine::Ref<Zorv::Popup>& popup) const {
  engine::Ref<Zorv::Popup> listed = Popups() ? Popups()->Get(popup) : nullptr;
  return listed && listed->IsShowing();
}

std::vector<engine::Ref<Zorv::Popup>>& UIManager::GetAllPopups() {
  return Popups() ? Popups()->GetAllPopups() : NoneListed<Zorv::Popup>();
}
