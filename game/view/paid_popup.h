// PaidPopup: a popup that sells one thing for coins or for a rewarded video (the shuffle, sort and VIP
// boosters, and the continue after a loss). Each popup states only what differs: its cost, its buttons'
// names, its events and what the player gets.
//
// Coins: too few shows "Not enough gold" and logs the failure with "NotEnoughCoin"; enough publishes the
// spend (the balance drops at once), grants, hides and logs the success with "Coin". A video that pays
// grants, hides and logs "Video"; any other outcome logs the failure with its status and keeps the popup
// open.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PaidPopup : public Zorv::Popup {
 public:
  int _goldCost = 0;
  engine::Ref<engine::Button> _coinButton, _videoButton, _closeButton;
  engine::Ref<engine::Text> _goldCostText;

  void Initialize(Zorv::PopupManager* popupManager) override;

  void OnCoinButtonClicked();
  void OnVideoButtonClicked();
  void OnCloseButtonClicked();

 protected:
  struct Events {
    std::string_view success;
    std::string_view failure;
    std::string_view close;  // empty: the close button logs nothing of its own
  };
  explicit PaidPopup(int goldCost) : _goldCost(goldCost) {}
  // Names the popup's own fields over the shared ones.
  void DescribePaid(engine::Fields& f, const char* coin, const char* video);
  virtual Events events() const = 0;
  // What the player gets, with its tracking; the popup hides afterwards.
  virtual void Grant() = 0;
  virtual void OnClose() { Hide(); }
  std::string CostText() const;

 private:
  void Paid(const std::string& levelId, const char* how);
};
