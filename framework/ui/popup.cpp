/*
 * Runs one dialog panel through opening and closing. Show and Hide set the flag, raise the before
 * event and hand OnOpened or OnClosed to the transition, which calls it back at its end; without a
 * transition the callback runs directly. OnClosed then tells the manager, whose history may still
 * hold the popup.
 */
#include "framework/ui/popup.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "framework/ui/popup_manager.h"

namespace Zorv {

void Popup::Describe(engine::Fields& f) {
  f("STT", STT)("isOverlay", isOverlay)("disableWhenNextPopupOpens", disableWhenNextPopupOpens);
  f("showEvent", showEvent)("_afterInitialized", _afterInitialized)("_beforeOpened", _beforeOpened);
  f("_afterOpened", _afterOpened)("_beforeClosed", _beforeClosed)("_afterClosed", _afterClosed);
}

void Popup::Initialize(PopupManager* popupManager) {
  gameObject().SetActive(false);
  if (isOverlay) transform().SetAsLastSibling();
  _isShowing = false;
  _popupManager = popupManager;
  _uiTransition = GetComponent<UITransition>();
  if (!_uiTransition) _uiTransition = gameObject().AddComponent<UITransition>();
  _uiTransition->Initialize();
  _afterInitialized.Invoke();
}

void Popup::Show() {
  _isShowing = true;
  _beforeOpened.Invoke();
  // Switching off first makes the activation a real change even when the object is still active,
  // as it is while closing.
  gameObject().SetActive(false);
  gameObject().SetActive(true);
  SetTakesTaps(true);
  if (!_uiTransition) {
    OnOpened();
    return;
  }
  _uiTransition->PlayOpeningTransition(engine::Delegate<void()>(this, &Popup::OnOpened));
}

void Popup::Hide() {
  // A repeated call stops here, which also ends the chain OnClosed, RemovePopup, Remove, Hide.
  if (!_isShowing) return;
  _isShowing = false;
  SetTakesTaps(false);
  _beforeClosed.Invoke();
  if (!_uiTransition) {
    OnClosed();
    return;
  }
  _uiTransition->PlayClosingTransition(engine::Delegate<void()>(this, &Popup::OnClosed));
}

void Popup::OnOpened() { _afterOpened.Invoke(); }

void Popup::OnClosed() {
  gameObject().SetActive(false);
  // Told before the after event, so a handler that shows another popup works on an updated
  // history.
  if (_popupManager) _popupManager->RemovePopup(this);
  _afterClosed.Invoke();
}

bool Popup::CoversScreen() const {
  // _isShowing would not do here: it turns false as Hide begins, while the object stays active
  // until OnClosed.
  if (!gameObject().activeInHierarchy()) return false;
  const engine::Ref<engine::CanvasGroup> group = GetComponent<engine::CanvasGroup>();
  return !group || group->blocksRaycasts;
}

void Popup::SetTakesTaps(bool takes) {
  if (!_uiTransition || !_uiTransition->canvasGroup()) return;
  _uiTransition->canvasGroup()->interactable = takes;
}

void Popup::SetSetSiblingIndex(int index) {
  // Clamped before the cast: -1 would turn into a huge unsigned index, and gives 0 instead.
  transform().SetSiblingIndex(static_cast<size_t>(std::max(index, 0)));
}

void Popup::SetOderInLayer(int order) {
  if (engine::Ref<engine::Canvas> canvas = GetComponent<engine::Canvas>()) canvas->sortingOrder = order;
}

}  // namespace Zorv
