#include "sdk/widgets/other_games.h"

#include "engine/assets/fields.h"
#include "engine/engine.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/config/remote_config.h"
#include "sdk/utility/nerav_logger.h"

namespace Nerav {

void OtherGames::Describe(engine::Fields& f) {
  f("objOtherGame", objOtherGame)("btnGame", btnGame)("txtName", txtName)("timeRefresh", timeRefresh)(
      "defaultName", defaultName)("defaultLink", defaultLink);
}

void OtherGames::SetBadgeActive(bool active) {
  if (objOtherGame) objOtherGame->SetActive(active);
}

void OtherGames::Start() {
  currentGameIndex_ = -1;
  countTime_ = -1;
  if (timeRefresh <= 15) timeRefresh = 15;
  gamesList_.clear();
  if (!defaultName.empty() && !defaultLink.empty())
    gamesList_.push_back({defaultName, "", defaultLink, defaultTexture});
  SetBadgeActive(!gamesList_.empty());
  if (btnGame) btnGame->onClick.Add(engine::Delegate<void()>(this, &OtherGames::OnClickBtnGame));
  if (RemoteConfig::IsInitialized()) {
    Init();
  } else {
    RemoteConfig::AddOnInitialized(Action(this, &OtherGames::Init));
  }
}

// The remote list's format is the promoters' to fix: a non-empty text adds no games of its own yet.
void OtherGames::Init() {
  try {
    if (RemoteConfig::GetString("cf_other_games", std::string()).empty()) return;
    for (size_t i = 0; i < gamesList_.size(); ++i) {
      if (!gamesList_[i].image_url.empty() && !gamesList_[i].texture) FetchPicture(i);
    }
    if (picturesPending_ == 0) ShowIfAnyPicture();
  } catch (const std::exception& e) {
    Utilities::NeravLogger::LogError(std::string("OtherGames: Init failed, details: ") + e.what());
  }
}

void OtherGames::FetchPicture(size_t index) {
  if (!http_) http_ = std::make_unique<engine::HttpClient>();
  ++picturesPending_;
  const std::string url = gamesList_[index].image_url;
  http_->Send({engine::HttpMethod::Get, url},
              engine::HttpCallback::Bind(*this, [this, index, url](const engine::HttpResponse& r) {
                --picturesPending_;
                if (r.ok()) {
                  gamesList_[index].texture = std::make_shared<const std::string>(r.body);
                } else {
                  Utilities::NeravLogger::LogError(r.error + ", URL:" + url);
                }
                if (picturesPending_ == 0) ShowIfAnyPicture();
              }));
}

void OtherGames::ShowIfAnyPicture() {
  bool any = false;
  for (const GameInfo& game : gamesList_) any = any || static_cast<bool>(game.texture);
  SetBadgeActive(any);
}

void OtherGames::Update() {
  if (countTime_ < 0 || countTime_ > timeRefresh) {
    countTime_ = 0;
    if (!gamesList_.empty()) {
      const int next = (currentGameIndex_ + 1) % static_cast<int>(gamesList_.size());
      if (next != currentGameIndex_) {
        currentGameIndex_ = next;
        shownName_ = gamesList_[next].name;
        if (txtName) txtName->SetText(shownName_);
        shownPicture_ = gamesList_[next].texture;
      }
    }
  }
  countTime_ += engine::Time::deltaTime();
}

void OtherGames::OnClickBtnGame() {
  if (currentGameIndex_ < 0 || currentGameIndex_ >= static_cast<int>(gamesList_.size())) return;
  const GameInfo& game = gamesList_[currentGameIndex_];
  if (game.link.empty()) return;
  AnalyticsManager::LogEvent("other_game_click", "name", game.name, false, true);
  engine::Engine::Current().platform().network->OpenUrl(game.link);
}

void OtherGames::OnDestroy() { gamesList_.clear(); }

}  // namespace Nerav
