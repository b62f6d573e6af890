// Screens and popups through the UI service: one current screen, popups stacked above it.
//
//   Main::UI()->ShowScreen<HomeUIExample>();
//   Main::UI()->ShowPopup<WinPopupExample>("Popups/PopupWin", true);   // made from the template on first use
#pragma once

#include "engine/scene/component.h"
#include "framework/ui/popup.h"
#include "framework/ui/ui_screen.h"

// Shows the home screen before the first frame.
class UIFlowExample : public engine::Component {
 public:
  void Start() override;
};

// The home screen: StartIngame for its button.
class HomeUIExample : public Zorv::UIScreen {
 public:
  void Initialize() override;
  void StartIngame();
};

// The in-game screen: Space opens the win popup from its template path; BackHome for its button.
class IngameUIExample : public Zorv::UIScreen {
 public:
  void Initialize() override;
  void Update() override;
  void BackHome();
};

// Keys B (show the timed popup over it) and D (delete this popup).
class WinPopupExample : public Zorv::Popup {
 public:
  void Update() override;
};

// Hides itself a second after it shows.
class PopupResExample : public Zorv::Popup {
 public:
  void Show() override;
};
