// GameplayUI: the HUD of a level, the game scene's one screen. Level label, coin counter, six action buttons
// and four offer buttons with countdown labels; it opens the popups, lifts the bottom row above the banner,
// and counts the three timed offers down while their buttons are visible.
#pragma once

#include <array>
#include <string>

#include "framework/ui/ui_screen.h"
#include "game/view/stored_countdown.h"

namespace engine {
class Button;
class GameObject;
class Text;
class RectTransform;
}  // namespace engine
class CoinUI;

// An offer button of the HUD: the button and its countdown label.
class ButtonPack : public engine::Component {
 public:
  engine::Ref<engine::Button> _btnClick;
  engine::Ref<engine::Text> _txtTime;

  void Click(engine::Delegate<void()> callback);
  void SetTime(const std::string& text);
  void Describe(engine::Fields& f) override;
};

class GameplayUI : public Zorv::UIScreen {
 public:
  engine::Ref<engine::Button> _settingsButton, _replayButton, _shopButton, _parkingVipButton,
      _sortGuestButton;
  // Named as its field in the HUD template (Templates/UI/GameplayUI.json).
  engine::Ref<engine::Button> _ShuffleCarButton;  // NOLINT(bugprone-reserved-identifier)
  engine::Ref<ButtonPack> _removeAdsButton, _parkingButton, _rankingButton, _superGoldButton;
  engine::Ref<engine::Text> _levelTxt;
  engine::Ref<CoinUI> _coinUI;
  engine::Ref<engine::Transform> _coinParent;
  engine::Ref<engine::RectTransform> _specialButton;
  glm::vec2 _specialPos{0}, _shopPos{0};

  void Initialize() override;
  void Show() override;
  void UpdateButton();
  void UpdateUIPosition();
  void OffVipSlotBtn();
  engine::Ref<CoinUI> GetCoinUI() const { return _coinUI; }
  void ResetParentCoin();
  // Shows an offer's button while its time runs and it is not owned; the level is not asked.
  static void UpdateShowButton(engine::GameObject& button, bool levelCondition, float timeDiscount,
                               bool isUnlocked);

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void Describe(engine::Fields& f) override;

 private:
  void OnBuyPackSuccess(const std::string& packId, int quantity);
  float BannerOffset() const;
  void PlaceAboveBanner();
  void ShowOffer(ButtonPack& button, bool levelHolds, float timeLeft, bool owned, const std::string& label);
  void TickOffer(ButtonPack* button, StoredCountdown& countdown);

  void OnSettings();
  void OnReplay();
  void OnShop();
  void OnVip();
  void OnSort();
  void OnShuffle();
  void OnRemoveAds();
  void OnParking();
  void OnRanking();
  void OnSuperGold();

  StoredCountdown parkingTime_, removeAdsTime_, superGoldTime_;

 public:
  GameplayUI();
};
