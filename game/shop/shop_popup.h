// The shop: six coin packs and the no-ads pack. While it is open the banner is hidden and the HUD's coin
// counter sits above the shop, so the balance stays in sight; closing gives both back. Once ads are removed
// the no-ads row goes and the panel closes up over its place.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "framework/ui/popup.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

ENGINE_ENUM(EPack, int32_t, noads_forever = 0, UnlockParking = 1, SuperGold = 2, NoAds_Sub = 3,
            NoAds_Inter = 4, coin1 = 5, coin2 = 6, coin3 = 7, coin4 = 8, coin5 = 9, coin6 = 10)

class BuyGoldButton : public engine::Component {
 public:
  EPack _pack = EPack::coin1;
  engine::Ref<engine::Button> _buyButton;
  engine::Ref<engine::Text> _txtPrice;

  std::string GetPackId() const;
  std::string GetPrice() const;
  void OnBuy();
  void Awake() override;
  void Start() override;
  void Describe(engine::Fields& f) override;
};

class RemoveAdsInterButton : public engine::Component {
 public:
  engine::Ref<engine::Button> _buyButton;
  engine::Ref<engine::Text> _priceText;

  void RefreshData();
  void OnBuy();
  void Awake() override;
  void Describe(engine::Fields& f) override;
};

class RemoveAdsSubButton : public engine::Component {
 public:
  engine::Ref<engine::Button> _buyButton;
  engine::Ref<engine::Text> _priceText, _shopDetailsText;

  std::string GetPrice() const;
  void RefreshData() {}
  void Awake() override;
  void Describe(engine::Fields& f) override;

 private:
  void OnTap();
};

class ShopPopup : public Zorv::Popup {
 public:
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Transform> _topContent;
  engine::Ref<RemoveAdsInterButton> _removeAdInterButton;
  engine::Ref<RemoveAdsSubButton> _removeAdsSubButton;

  void Initialize(Zorv::PopupManager* popupManager) override;
  void Show() override;
  void Hide() override;
  void UpdateUI() { RefreshNoAds(); }
  void RefreshNoAds();
  void OnCloseButtonClicked();
  void Describe(engine::Fields& f) override;

 private:
  struct Home {
    engine::Ref<engine::RectTransform> rect;
    glm::vec2 at;
  };
  engine::RectTransform* NoAdsRow() const;
  void MeasureLayout();
  void CloseUp(bool withoutNoAds);

  // The panel as laid out with the no-ads row, and the band that row takes (its height and the gap below).
  glm::vec2 panelSize_{0};
  std::vector<Home> homes_;
  float band_ = 0;
};
