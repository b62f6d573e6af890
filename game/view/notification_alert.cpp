/*
 * Shows a toast message, or logs it when there is no UI manager or no popup to show it.
 */
#include "game/view/notification_alert.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "framework/utility/extensions.h"

void NotificationAlert::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_msgText", _msgText);
}

void NotificationAlert::Show() {
  Popup::Show();
  // The toast informs; the taps go to the board under it.
  if (auto group = gameObject().GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = false;
}

void NotificationAlert::Setup(const std::string& msg, engine::Color color, float time) {
  if (_msgText) {
    _msgText->SetText(msg);
    _msgText->color = color;
  }
  // A time of zero or less starts no timer and leaves a pending one running. Cancelling matters
  // when a toast is reused: one set for 2 s and replaced after 1.5 s would otherwise vanish 0.5 s
  // later.
  if (time > 0) {
    CancelInvoke(&NotificationAlert::HideNow);
    Invoke(&NotificationAlert::HideNow, time);
  }
  if (transform().parent()) Extensions::SetTopSibling(transform());
}

void NotificationAlert::Show(const std::string& msg, engine::Color color, float time) {
  engine::Ref<UIManager> ui = Main::UI();
  engine::Ref<NotificationAlert> toast = ui ? ui->ShowPopupAny<NotificationAlert>() : nullptr;
  if (!toast) {
    engine::log::Info("Toast: {}", msg);
    return;
  }
  toast->Setup(msg, color, time);
}
