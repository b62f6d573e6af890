/*
 * Keeps one panel open at a time over a shared dim layer. Show and OfferUnlock go through Open,
 * which clears the screen first, and the button handlers clear it again before they hand control
 * to GamePlay or to the stored unlock callback. The toast lives apart from the panels and hides on
 * its own timer.
 */
#include "game/view/plain_popups.h"

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/play/game_play.h"
#include "game/tracking/tracking.h"
#include "game/tracking/tracking_data.h"

void PlainPopups::Describe(engine::Fields& f) {
  f("dim", dim)("winPanel", winPanel)("winNext", winNext)("losePanel", losePanel)("loseReplay", loseReplay)(
      "continuePanel", continuePanel)("continueYes", continueYes)("continueNo", continueNo)(
      "unlockPanel", unlockPanel)("unlockYes", unlockYes)("unlockNo", unlockNo)("toastPanel", toastPanel)(
      "toastText", toastText);
}

void PlainPopups::Awake() {
  // Buttons missing from the scene are skipped, so a scene may leave some out.
  auto bind = [this](engine::Ref<engine::Button>& button, void (PlainPopups::*handler)()) {
    if (button) button->onClick.Add(engine::Delegate<void()>(this, handler));
  };
  bind(winNext, &PlainPopups::OnNext);
  bind(loseReplay, &PlainPopups::OnReplay);
  bind(continueYes, &PlainPopups::OnContinue);
  bind(continueNo, &PlainPopups::OnGiveUp);
  bind(unlockYes, &PlainPopups::OnUnlock);
  bind(unlockNo, &PlainPopups::HideAll);
  // The scene may be saved with panels switched on, so everything starts hidden; HideAll does not
  // cover the toast.
  HideAll();
  if (toastPanel) toastPanel->SetActive(false);
}

void PlainPopups::HideAll() {
  // The loop takes pointers to the fields, so no reference is copied, and checks each for an unset
  // object.
  for (auto* panel : {&dim, &winPanel, &losePanel, &continuePanel, &unlockPanel}) {
    if (*panel) (*panel)->SetActive(false);
  }
}

void PlainPopups::Open(engine::GameObject& panel) {
  HideAll();  // each popup hides the one before it, and the message that led to it
  HideToast();
  // Has to follow HideAll, which switches the dim layer off too.
  if (dim) dim->SetActive(true);
  panel.SetActive(true);
}

void PlainPopups::Show(GamePopup popup) {
  switch (popup) {
    case GamePopup::Win:
      if (winPanel) Open(*winPanel);
      break;
    case GamePopup::Lose:
      if (losePanel) Open(*losePanel);
      break;
    case GamePopup::Continue:
      if (continuePanel) Open(*continuePanel);
      break;
    default:
      break;  // the offers have no plain form
  }
}

void PlainPopups::Toast(std::string_view text, float seconds) {
  if (!toastPanel || !toastText) return;
  toastText->SetText(std::string(text));
  toastPanel->SetActive(true);
  // Drops the timer of an earlier toast, which would cut this one short: with 3 seconds each, a
  // toast at 0 and another at 2 stay up until 5, not 3.
  CancelInvoke(&PlainPopups::HideToast);
  Invoke(&PlainPopups::HideToast, seconds);
}

void PlainPopups::HideToast() {
  if (toastPanel) toastPanel->SetActive(false);
}

void PlainPopups::OfferUnlock(engine::Delegate<void()> earned) {
  earned_ = std::move(earned);
  if (unlockPanel) Open(*unlockPanel);
}

void PlainPopups::OnNext() {
  HideAll();
  GamePlay::Instance()->ReplayGame();
}

void PlainPopups::OnReplay() {
  HideAll();
  GamePlay::Instance()->ReplayGame();
}

void PlainPopups::OnContinue() {
  HideAll();
  Tracking::UseBooster(TrackingData::Booster::Continue);
  GamePlay::Instance()->UnlockAndSort();
}

void PlainPopups::OnGiveUp() { Show(GamePopup::Lose); }

void PlainPopups::OnUnlock() {
  HideAll();
  // The callback is copied out and cleared before it runs, so it can make a new offer without
  // losing it, and a second tap finds nothing to run.
  const engine::Delegate<void()> earned = earned_;
  earned_ = {};
  if (earned) earned();
}
