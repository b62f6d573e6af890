// NotificationAlert: the toast. A strip with one message, above the popups, that hides itself after its
// seconds. It is drawn over the board's top edge (below the HUD's top row, above the slots), takes no taps,
// and is opened outside the popup history.
//
//   NotificationAlert::Show("Not enough gold", engine::Color::White(), 1);
#pragma once

#include <string>

#include "engine/core/color.h"
#include "framework/ui/popup.h"

namespace engine {
class Text;
}

class NotificationAlert : public Zorv::Popup {
 public:
  engine::Ref<engine::Text> _msgText;

  void Setup(const std::string& msg, engine::Color color, float time);
  void Hide() override { Popup::Hide(); }
  void Show() override;
  void Describe(engine::Fields& f) override;

  // Opens the scene's toast and sets it up; without one, writes the message to the log.
  static void Show(const std::string& msg, engine::Color color, float time);

 private:
  void HideNow() { Hide(); }
};
