#include "samples/examples/ui_examples.h"

#include "engine/core/log.h"
#include "engine/ui/input.h"
#include "framework/registry/main.h"
#include "framework/timer/time_manager.h"
#include "framework/ui/ui_manager.h"

void UIFlowExample::Start() { Main::UI()->ShowScreen<HomeUIExample>(); }

void HomeUIExample::Initialize() { engine::log::Info("HomeUIExample Initialize"); }

void HomeUIExample::StartIngame() { Main::UI()->ShowScreen<IngameUIExample>(); }

void IngameUIExample::Initialize() { engine::log::Info("Ingame UIExample Initialize"); }

void IngameUIExample::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Space))
    Main::UI()->ShowPopup<WinPopupExample>("Popups/PopupWin", true);
}

void IngameUIExample::BackHome() { Main::UI()->ShowScreen<HomeUIExample>(); }

void WinPopupExample::Update() {
  if (engine::Input::GetKeyDown(engine::Key::B)) Main::UI()->ShowPopup<PopupResExample>(true);
  if (engine::Input::GetKeyDown(engine::Key::D)) Main::UI()->DeletePopup(engine::Ref<Zorv::Popup>(this));
}

void PopupResExample::Show() {
  Popup::Show();
  // It was made with the other listed popups, before the win popup: it comes to the front to be seen.
  transform().SetAsLastSibling();
  // The hiding is the timer's dispose action: it runs when the one firing is done.
  Main::Time()->Create(*this, 1.0f, false, [self = engine::Ref<PopupResExample>(this)] {
    if (self) self->Hide();
  });
}
