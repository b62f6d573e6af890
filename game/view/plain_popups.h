// PlainPopups: the level-end popups, the slot offer and the toast in their plainest form, on the game
// scene's canvas. The panels and buttons are laid out in the scene; this binds the buttons and shows them.
#pragma once

#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/play/game_services.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class PlainPopups : public engine::Component {
 public:
  engine::Ref<engine::GameObject> dim;
  engine::Ref<engine::GameObject> winPanel;
  engine::Ref<engine::Button> winNext;
  engine::Ref<engine::GameObject> losePanel;
  engine::Ref<engine::Button> loseReplay;
  engine::Ref<engine::GameObject> continuePanel;
  engine::Ref<engine::Button> continueYes;
  engine::Ref<engine::Button> continueNo;
  engine::Ref<engine::GameObject> unlockPanel;
  engine::Ref<engine::Button> unlockYes;
  engine::Ref<engine::Button> unlockNo;
  engine::Ref<engine::GameObject> toastPanel;
  engine::Ref<engine::Text> toastText;

  void Show(GamePopup popup);
  void Toast(std::string_view text, float seconds);
  void OfferUnlock(engine::Delegate<void()> earned);
  void HideAll();

  void Describe(engine::Fields& f) override;
  void Awake() override;

 private:
  void Open(engine::GameObject& panel);
  void OnNext();
  void OnReplay();
  void OnContinue();
  void OnGiveUp();
  void OnUnlock();
  void HideToast();

  engine::Delegate<void()> earned_;
};
