// ScreenManager: makes one instance of every listed screen when the UI service starts and keeps at most one
// of them current; showing a screen hides the current one first (even when it is the same screen).
#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/logging/logg.h"
#include "framework/registry/type_names.h"
#include "framework/ui/ui_lists.h"
#include "framework/ui/ui_screen.h"

namespace Zorv {

class ScreenManager : public engine::Component {
 public:
  std::vector<engine::Ref<UIScreen>> listScreens;
  engine::Ref<ListUIScreenSO> _listUIPopupSo;
  bool isAnimating = false;
  std::function<void(UIScreen*, UIScreen*)> OnSwitchingScreens;
  std::function<void(UIScreen*)> OnShowingScreen;

  void Initialize();
  void Show(const engine::Ref<UIScreen>& screen);
  template <class T>
  engine::Ref<T> Show();
  template <class T>
  engine::Ref<T> GetScreen();
  engine::Ref<UIScreen> GetScreen(const engine::Ref<UIScreen>& screen) const;
  // Hides the screen; it stays current.
  void Hide(const engine::Ref<UIScreen>& screen);
  void RefreshUI();
  std::vector<engine::Ref<UIScreen>>& GetAllScreens() { return listScreens; }
  engine::Ref<UIScreen> CurrentScreen() const { return currentScreen; }

  void Describe(engine::Fields& f) override;

 private:
  static std::string NotFound(const std::type_info& type);

  engine::Ref<UIScreen> currentScreen;
};

template <class T>
engine::Ref<T> ScreenManager::GetScreen() {
  for (const engine::Ref<UIScreen>& screen : listScreens) {
    if (auto* match = dynamic_cast<T*>(screen.get())) return engine::Ref<T>(match);
  }
  Logg::LogError(NotFound(typeid(T)));
  return nullptr;
}

template <class T>
engine::Ref<T> ScreenManager::Show() {
  engine::Ref<T> screen = GetScreen<T>();
  if (!screen) {
    Logg::LogError(NotFound(typeid(T)));
    return nullptr;
  }
  Logg::Log("[Screen] Showing screen " + screen->gameObject().name());
  Show(engine::Ref<UIScreen>(screen));
  return screen;
}

}  // namespace Zorv
