/*
 * Fills the race popup from RankingManager's standings each time it is shown. Show starts a race
 * if the list is empty, hands each row its entry and leaves the choice of button to
 * OnCheckEndRace, while the rows move their own cars. Both end buttons lead to ResetRace and hide
 * the popup, the claim button after paying the reward.
 */
#include "game/ranking/ranking_popup.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "framework/utility/time_utils.h"
#include "game/data/game_data.h"
#include "game/ranking/ranking_manager.h"
#include "game/tracking/game_events_log.h"

void ContentRankUI::Describe(engine::Fields& f) {
  f("_nameText", _nameText)("_rankText", _rankText)("_positionText", _positionText)("carRaceImage",
                                                                                    carRaceImage);
  f("rewardTransform", rewardTransform)("_playerObject", _playerObject)("laneUnit", laneUnit);
}

void ContentRankUI::Initialize(const std::string& name, const std::string& car, int rank, int position,
                               bool isPlayer, bool isDone) {
  if (_nameText) _nameText->SetText(name);
  if (_rankText) _rankText->SetText(std::to_string(rank));
  if (_positionText) _positionText->SetText(fmt::format("{0}/30", position));
  if (_playerObject) _playerObject->SetActive(isPlayer);
  // The texts and the player's mark are set without a car image; everything below needs one.
  if (!carRaceImage) return;
  if (!car.empty()) carRaceImage->sprite = engine::Assets::Current().Load<engine::Sprite>(car);
  engine::Transform& carTransform = carRaceImage->transform();
  // The position is a ticket count: 12 tickets at the default 10 units each put the car at x =
  // 120.
  const float target = float(position) * laneUnit;
  // Initialize runs at each Show, so a slide still under way from the last one has to stop, or it
  // would go on moving the car after it is placed below.
  tween_.Kill();
  // After the race the cars stand at their final places at once; during it they drive there from
  // the start of the lane.
  if (isDone) {
    carTransform.SetLocalPosition({target, 0, 0});
    return;
  }
  carTransform.SetLocalPosition({0, 0, 0});
  // Held for the completion handler, which checks it before the shake. The shake replaces the
  // slide in tween_, so the next Initialize can stop it too.
  const engine::Ref<engine::Transform> moved(&carTransform);
  tween_ = engine::tween::LocalMoveAxis(carTransform, engine::tween::Axis::X, target, 0.5f)
               .SetDelay(0.5f)
               .SetEase(engine::Ease::InOutCubic)
               .OnComplete(engine::Delegate<void()>::Bind(*this, [this, moved] {
                 if (moved) tween_ = engine::tween::ShakeScale(*moved, 0.15f, 0.35f, 10, 90, true);
               }));
}

void RankingPopup::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_closeButton", _closeButton)("_timeRaceText", _timeRaceText)("_nextRaceButton", _nextRaceButton);
  f("_claimRewardButton", _claimRewardButton)("_contentRankUIs", _contentRankUIs);
}

void RankingPopup::Initialize(Zorv::PopupManager* popupManager) {
  Popup::Initialize(popupManager);
  if (_closeButton)
    _closeButton->onClick.Add(engine::Delegate<void()>(this, &RankingPopup::OnCloseButtonClicked));
  if (_nextRaceButton)
    _nextRaceButton->onClick.Add(engine::Delegate<void()>(this, &RankingPopup::OnNextRaceButtonClicked));
  if (_claimRewardButton)
    _claimRewardButton->onClick.Add(
        engine::Delegate<void()>(this, &RankingPopup::OnClaimRewardButtonClicked));
}

void RankingPopup::Show() {
  Popup::Show();
  const bool done = RankingManager::IsDoneRace();
  if (_timeRaceText)
    _timeRaceText->SetText(done ? "Finish"
                                : Zorv::Utils::TimeUtils::MinutesToHours(GameData::TimeRaceRanking()));
  engine::Ref<RankingManager> race = RankingManager::Instance();
  if (race && race->fakePlayers.empty()) race->StartRace();  // a first look at the race starts it
  for (size_t i = 0; i < _contentRankUIs.size(); ++i) {
    if (!_contentRankUIs[i]) continue;
    // Rows and entries are paired by index, and a row without an entry is hidden.
    if (!race || i >= race->fakePlayers.size()) {
      _contentRankUIs[i]->gameObject().SetActive(false);
      continue;
    }
    const FakePlayer& p = race->fakePlayers[i];
    // An index outside _carSprites gives an empty path, on which the row keeps the sprite its
    // image already has.
    const std::string car = p.car >= 0 && size_t(p.car) < race->_carSprites.size()
                                ? race->_carSprites[size_t(p.car)]
                                : std::string();
    // An earlier Show may have hidden this row.
    _contentRankUIs[i]->gameObject().SetActive(true);
    _contentRankUIs[i]->Initialize(p.name, car, p.rank, p.tickets, p.name == "Player", done);
  }
  OnCheckEndRace();
}

// At most one of the two buttons shows, and neither while the race runs. Once it is done, rank 2
// brings the claim button; rank 4, or a list without the player, brings the next-race button.
void RankingPopup::OnCheckEndRace() {
  const bool done = RankingManager::IsDoneRace();
  engine::Ref<RankingManager> race = RankingManager::Instance();
  const FakePlayer* player = race ? race->GetPlayer() : nullptr;
  const bool top = player && player->rank < 4;
  if (_claimRewardButton) _claimRewardButton->gameObject().SetActive(done && top);
  if (_nextRaceButton) _nextRaceButton->gameObject().SetActive(done && !top);
}

void RankingPopup::OnClaimRewardButtonClicked() {
  engine::Ref<RankingManager> race = RankingManager::Instance();
  // ResetRace below makes IsDoneRace false, so a second click before the popup has gone pays
  // nothing.
  if (!race || !RankingManager::IsDoneRace()) return;
  const FakePlayer* player = race->GetPlayer();
  // Copied now for the log line, because ResetRace rebuilds the list that player points into.
  const int rank = player ? player->rank : 0;
  // Paid before the reset, which sets the rewards back to 0.
  race->GetReward(_claimRewardButton ? engine::Ref<engine::Transform>(&_claimRewardButton->transform())
                                     : nullptr);
  race->ResetRace();
  LogGameEvent("rank_racing_claim", {{"status", fmt::format("top{}", rank)}});
  Hide();
}

void RankingPopup::OnNextRaceButtonClicked() {
  if (engine::Ref<RankingManager> race = RankingManager::Instance()) race->ResetRace();
  Hide();
}
