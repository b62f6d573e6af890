// The timed offers: a discounted no-ads pack, a discounted coin pack and an extra parking slot. Each shows
// its countdown (the HUD lowers it) and a crossed-out reference price while it runs, with the saving on its
// badge; at 0 all three go and the offer stays at its store price. Buying goes through BuyWithSpinner; a
// bought offer closes.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class TimedOfferPopup : public Zorv::Popup {
 public:
  engine::Ref<engine::Button> _buyButton, _closeButton;
  engine::Ref<engine::Text> _timeText, _priceText, _priceFakeText;
  engine::Ref<engine::Text> _badgeText;  // the figure on the sale badge

  void Initialize(Zorv::PopupManager* popupManager) override;
  void Show() override;
  void Update() override;
  void RefeshData();
  void OnBuyButtonClicked();
  void OnCloseButtonClicked() { Hide(); }
  void Describe(engine::Fields& f) override;

 protected:
  struct Offer {
    std::string_view product;
    std::string_view reference;  // empty: the template's text stays
    std::string_view tap;
    std::string_view success;
    std::string_view failure;
  };
  virtual Offer offer() const = 0;
  virtual float _time() const = 0;

 private:
  void ShowBadge(bool withReference);
};

class RemoveAdsPopup : public TimedOfferPopup {
 protected:
  Offer offer() const override;
  float _time() const override;
};

class SupperGoldPopup : public TimedOfferPopup {
 public:
  // The coin offer's countdown may also be set from here (the others are only read).
  static void Set_time(float seconds);

 protected:
  Offer offer() const override;
  float _time() const override;
};

class ParkingSpacePopup : public TimedOfferPopup {
 protected:
  Offer offer() const override;
  float _time() const override;
};
