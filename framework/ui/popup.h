// Popup: the base of every dialog panel. A popup is made once by its manager and then shown and hidden:
//
//   hidden --Show--> opening --transition ends--> shown --Hide--> closing --transition ends--> hidden
//
// `IsShowing` is true from the start of Show to the start of Hide. While a popup closes it stays visible
// but takes no more taps, so a second tap on its button cannot act twice. Its object carries a UITransition
// (and with it a group opacity); Initialize adds one when the template has none.
#pragma once

#include "engine/assets/event_list.h"
#include "engine/scene/component.h"
#include "framework/ui/ui_transition.h"

namespace Zorv {

class PopupManager;

class Popup : public engine::Component {
 public:
  int STT = 0;
  bool isOverlay = false;  // drawn above its siblings once initialised
  bool disableWhenNextPopupOpens = false;
  bool showEvent = false;

  engine::EventList _afterInitialized;
  engine::EventList _beforeOpened;
  engine::EventList _afterOpened;
  engine::EventList _beforeClosed;
  engine::EventList _afterClosed;

  virtual void Initialize(PopupManager* popupManager);
  virtual void Show();
  virtual void Hide();

  bool IsShowing() const { return _isShowing; }
  // Whether the popup is on screen, opening, open or closing, and keeps taps off what lies under it. One
  // whose group lets taps through (a toast) covers nothing.
  bool CoversScreen() const;
  void SetSetSiblingIndex(int index);
  // Sets the sorting order of the popup's own canvas; does nothing without one.
  void SetOderInLayer(int order);

  void Describe(engine::Fields& f) override;

 protected:
  engine::Ref<UITransition> _uiTransition;
  engine::Ref<PopupManager> _popupManager;
  bool _isShowing = false;

 private:
  void OnOpened();
  void OnClosed();
  // Taps reach the popup's buttons only while it is not closing.
  void SetTakesTaps(bool takes);
};

}  // namespace Zorv
