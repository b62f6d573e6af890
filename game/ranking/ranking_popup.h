// The race's popup: the time left (or "Finish"), five rows of the standings with each car along its lane,
// and at the race's end the claim button (places 1 to 3) or the next-race button.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/ui/popup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ContentRankUI : public engine::Component {
 public:
  engine::Ref<engine::Text> _nameText, _rankText, _positionText;
  engine::Ref<engine::Image> carRaceImage;
  engine::Ref<engine::Transform> rewardTransform;
  engine::Ref<engine::GameObject> _playerObject;
  float laneUnit = 10;  // local units per ticket along the lane

  void Initialize(const std::string& name, const std::string& car, int rank, int position, bool isPlayer,
                  bool isDone);
  void Describe(engine::Fields& f) override;

 private:
  engine::Tween tween_;
};

class RankingPopup : public Zorv::Popup {
 public:
  engine::Ref<engine::Button> _closeButton, _nextRaceButton, _claimRewardButton;
  engine::Ref<engine::Text> _timeRaceText;
  std::vector<engine::Ref<ContentRankUI>> _contentRankUIs;

  void Initialize(Zorv::PopupManager* popupManager) override;
  void Show() override;
  void OnCheckEndRace();
  void OnCloseButtonClicked() { Hide(); }
  void OnNextRaceButtonClicked();
  void OnClaimRewardButtonClicked();
  void Describe(engine::Fields& f) override;
};
