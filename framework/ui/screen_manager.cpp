/*
 * Creates the listed screens hidden and switches between them. Show hides the current screen,
 * announces the switch, activates the new one and only then records it as current. The callbacks
 * are optional, and the lookups return nothing for a screen that is not in the list.
 */
#include "framework/ui/screen_manager.h"

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"

namespace Zorv {

void ScreenManager::Describe(engine::Fields& f) {
  f("listScreens", listScreens)("_listUIPopupSo", _listUIPopupSo)("isAnimating", isAnimating);
}

std::string ScreenManager::NotFound(const std::type_info& type) {
  return "[Screen] Could not find screen in list screens " + SimpleTypeName(type);
}

void ScreenManager::Initialize() {
  if (!_listUIPopupSo) {
    Logg::LogError("[Screen] ListUIScreenSO.UIScreens is null");
    return;
  }
  listScreens.clear();
  for (const engine::Ref<UIScreen>& prefab : _listUIPopupSo->UIScreens()) {
    if (!prefab) continue;
    engine::Ref<UIScreen> screen = engine::Instantiate(*prefab, &transform());
    if (!screen) continue;
    screen->Initialize();
    // Initialize runs first, then Hide switches the object off, so a screen starts out hidden.
    screen->Hide();
    screen->transform().SetLocalPosition(glm::vec3(0));
    screen->transform().SetLocalScale(glm::vec3(1));
    listScreens.push_back(screen);
  }
}

void ScreenManager::Show(const engine::Ref<UIScreen>& screen) {
  if (!screen) return;
  // The first screen shown has no predecessor, so only OnShowingScreen is called for it.
  if (currentScreen) {
    currentScreen->Hide();
    if (OnSwitchingScreens) OnSwitchingScreens(currentScreen.get(), screen.get());
  }
  // Hiding the old screen or the switching callback may have destroyed the new one; the old one
  // then stays current, though hidden.
  if (!screen) return;
  screen->gameObject().SetActive(true);
  screen->Show();
  // Set after Show, so code run by the screen's own Show still sees the previous screen as
  // current.
  currentScreen = screen;
  if (OnShowingScreen) OnShowingScreen(screen.get());
}

engine::Ref<UIScreen> ScreenManager::GetScreen(const engine::Ref<UIScreen>& screen) const {
  if (!screen) return nullptr;
  for (const engine::Ref<UIScreen>& listed : listScreens) {
    if (listed == screen) return listed;
  }
  return nullptr;
}

void ScreenManager::Hide(const engine::Ref<UIScreen>& screen) {
  if (screen) screen->Hide();
}

void ScreenManager::RefreshUI() {
  // By index: a screen may open another while it refreshes, which moves the list.
  for (size_t i = 0; i < listScreens.size(); ++i) {  // NOLINT(modernize-loop-convert)
    // Hidden screens are refreshed as well.
    if (engine::Ref<UIScreen> screen = listScreens[i]) screen->RefreshUI();
  }
}

}  // namespace Zorv
