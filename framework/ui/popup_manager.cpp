/*
 * Keeps the list of popup instances and a stack of the shown ones. Calls that open push on the
 * stack and calls that close pop from it, with Top dropping dead entries before each look. Popups
 * call back through RemovePopup when their closing ends, possibly inside the Hide that started it,
 * so entries are popped before Hide is called.
 */
#include "framework/ui/popup_manager.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Zorv {

void PopupManager::Describe(engine::Fields& f) {
  f("ListPopups", ListPopups)("_listUIPopupSo", _listUIPopupSo);
}

void PopupManager::Initialize() { PreloadPopups(); }

void PopupManager::PreloadPopups() {
  if (!_listUIPopupSo) {
    Logg::LogError("[Popup] ListUIPopupSO.Popups is null");
    return;
  }
  ListPopups.clear();
  const auto& templates = _listUIPopupSo->Popups();
  Logg::Log(std::to_string(templates.size()));
  for (const engine::Ref<Popup>& prefab : templates) {
    if (!prefab) continue;
    engine::Ref<Popup> popup = engine::Instantiate(*prefab, &transform());
    if (!popup) continue;
    popup->Initialize(this);
    popup->transform().SetLocalPosition(glm::vec3(0));
    popup->transform().SetLocalScale(glm::vec3(1));
    // Listed only after Initialize, so a handler of its initialised event does not find it through
    // Get yet.
    ListPopups.push_back(popup);
  }
}

void PopupManager::ForgetDestroyed() {
  auto gone = [](const engine::Ref<Popup>& p) { return !p; };
  std::erase_if(_popupHistory, gone);
  std::erase_if(ListPopups, gone);
}

engine::Ref<Popup> PopupManager::Top() {
  ForgetDestroyed();
  return _popupHistory.empty() ? nullptr : _popupHistory.back();
}

engine::Ref<Popup> PopupManager::Show(engine::Ref<Popup> popup, bool isHidePrevPopup) {
  if (!popup) return nullptr;
  // The old top is not popped here. If its closing ends at once, RemovePopup still finds it on top
  // and takes it off; if it animates, the new popup is on top by then and the old entry stays
  // below it.
  if (engine::Ref<Popup> top = Top(); isHidePrevPopup && top) top->Hide();
  // The previous popup's closing may complete at once, and what it runs may destroy anything.
  if (!popup) return nullptr;
  _popupHistory.push_back(popup);
  popup->Show();
  return popup;
}

void PopupManager::Hide(const engine::Ref<Popup>& popup) {
  // Acts on the top alone; a popup further down the history is left as it is.
  if (popup && Top() == popup) Remove(false);
}

void PopupManager::Remove(bool isHidePrevPopup) {
  engine::Ref<Popup> top = Top();
  if (!top) return;
  // Popped before Hide: an instant closing re-enters through RemovePopup, and popping afterwards
  // would then take off the entry below as well.
  _popupHistory.pop_back();
  top->Hide();
  if (engine::Ref<Popup> next = Top(); next && isHidePrevPopup) next->Show();
}

void PopupManager::RemovePopup(const engine::Ref<Popup>& popup) {
  if (popup && Top() == popup) Remove(false);
}

void PopupManager::RemoveAll() {
  // Top is read afresh on each pass, so a popup pushed by a closing handler is hidden too.
  while (engine::Ref<Popup> top = Top()) {
    _popupHistory.pop_back();
    top->Hide();
  }
}

void PopupManager::RemoveAllAndAdd(engine::Ref<Popup> popup) {
  RemoveAll();
  Show(popup, true);
}

engine::Ref<Popup> PopupManager::Get(const engine::Ref<Popup>& popup) {
  if (!popup) return nullptr;
  for (const engine::Ref<Popup>& listed : ListPopups) {
    if (listed == popup) return listed;
  }
  return nullptr;
}

void PopupManager::Delete(const engine::Ref<Popup>& popup) {
  if (!popup) return;
  // Erases nothing for a popup that was never listed, such as an overlay; its object is still
  // destroyed.
  std::erase_if(ListPopups, [&popup](const engine::Ref<Popup>& p) { return p == popup; });
  engine::Destroy(&popup->gameObject());
}

}  // namespace Zorv
