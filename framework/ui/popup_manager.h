// PopupManager: makes one instance of every listed popup when the UI service starts, keeps them for the
// run, and keeps a history of the popups shown through it, which decides what hides when another opens.
//
//   manager.Show<WinPopup>(true);    // hides the top of the history, pushes and shows the win popup
//   manager.Remove(true);            // hides the top and shows the one below it again
//
// A popup destroyed since it was listed or pushed is skipped: it is never called, and lookups pass over it.
// Main thread only.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/game_object.h"
#include "framework/logging/logg.h"
#include "framework/ui/popup.h"
#include "framework/ui/ui_lists.h"

namespace Zorv {

class PopupManager : public engine::Component {
 public:
  std::vector<engine::Ref<Popup>> ListPopups;
  engine::Ref<ListUIPopupSO> _listUIPopupSo;

  // Preloads the listed popups (called by the UI service when it is created).
  void Initialize();

  engine::Ref<Popup> Show(engine::Ref<Popup> popup, bool isHidePrevPopup);
  template <class T>
  engine::Ref<T> Show(bool isHidePrevPopup);
  // Shows the first popup of type T outside the history.
  template <class T>
  engine::Ref<T> ShowAny();
  // The listed popup of type T, or one made from the template at `path` and listed.
  template <class T>
  engine::Ref<T> Create(const std::string& path, bool isHidePrevPopup);
  // A new popup from the template at `path`, shown above its siblings, neither listed nor pushed.
  template <class T>
  engine::Ref<T> ShowOverlay(const std::string& path);

  void Hide(const engine::Ref<Popup>& popup);
  void Remove(bool isHidePrevPopup = false);
  void RemovePopup(const engine::Ref<Popup>& popup);
  void RemoveAll();
  void RemoveAllAndAdd(engine::Ref<Popup> popup);

  engine::Ref<Popup> Get(const engine::Ref<Popup>& popup);
  template <class T>
  engine::Ref<T> Get();
  std::vector<engine::Ref<Popup>>& GetAllPopups() { return ListPopups; }
  // Unlists the popup and destroys its object; the history skips it from then on.
  void Delete(const engine::Ref<Popup>& popup);

  // Entries of the history that are still alive.
  size_t historySize() {
    ForgetDestroyed();
    return _popupHistory.size();
  }
  void Describe(engine::Fields& f) override;

 private:
  void PreloadPopups();
  template <class T>
  engine::Ref<T> SpawnFromResource(const std::string& path);
  template <class T>
  bool IsExist() {
    return bool(Get<T>());
  }
  engine::Ref<Popup> Top();
  void ForgetDestroyed();

  std::vector<engine::Ref<Popup>> _popupHistory;  // the back is the top
};

template <class T>
engine::Ref<T> PopupManager::Get() {
  for (const engine::Ref<Popup>& popup : ListPopups) {
    if (auto* match = dynamic_cast<T*>(popup.get())) return engine::Ref<T>(match);
  }
  return nullptr;
}

template <class T>
engine::Ref<T> PopupManager::Show(bool isHidePrevPopup) {
  engine::Ref<T> popup = Get<T>();
  if (!popup) return nullptr;
  if (popup->IsShowing() && popup->gameObject().activeInHierarchy()) {
    _popupHistory.emplace_back(popup);
    Logg::Log("Popup is already showing");
    return nullptr;
  }
  Show(popup, isHidePrevPopup);
  return popup;
}

template <class T>
engine::Ref<T> PopupManager::ShowAny() {
  engine::Ref<T> popup = Get<T>();
  if (popup) popup->Show();
  return popup;
}

template <class T>
engine::Ref<T> PopupManager::Create(const std::string& path, bool isHidePrevPopup) {
  if (IsExist<T>()) return Show<T>(isHidePrevPopup);
  engine::Ref<T> popup = SpawnFromResource<T>(path);
  popup->Show();
  if (!Get(popup)) ListPopups.emplace_back(popup);
  return popup;
}

template <class T>
engine::Ref<T> PopupManager::ShowOverlay(const std::string& path) {
  engine::Ref<T> popup = SpawnFromResource<T>(path);
  popup->Show();
  popup->transform().SetAsLastSibling();
  return popup;
}

template <class T>
engine::Ref<T> PopupManager::SpawnFromResource(const std::string& path) {
  engine::Ref<engine::GameObject> prefab = engine::Assets::Current().LoadTemplate(path);
  engine::Ref<T> found = prefab ? prefab->GetComponent<T>() : nullptr;
  if (!found) throw std::runtime_error("[Popup] Can't find popup with path: " + path);
  engine::Ref<T> popup = engine::Instantiate(*found, &transform());
  popup->Initialize(this);
  return popup;
}

}  // namespace Zorv
