/*
 * Rotates through a list of promoted games, showing one name and picture at a time and opening the
 * shown game's link on a click. Start() seeds the list with the default game and has Init() run
 * once the remote config is ready. Init() requests missing pictures, and when none is pending the
 * badge is shown or hidden by whether any game has one. Update() advances the index that the click
 * handler reads.
 */
#include "sdk/widgets/other_games.h"

#include <stb/stb_image.h>

#include <cstring>

#include "engine/assets/fields.h"
#include "engine/engine.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/config/remote_config.h"
#include "sdk/utility/nerav_logger.h"

namespace Nerav {

void OtherGames::Describe(engine::Fields& f) {
  f("objOtherGame", objOtherGame)("gameIcon", gameIcon)("btnGame", btnGame)("txtName", txtName);
  f("timeRefresh", timeRefresh)("defaultName", defaultName)("defaultLink", defaultLink);
  f("defaultTexture", defaultTexture);
}

void OtherGames::SetBadgeActive(bool active) {
  if (objOtherGame) objOtherGame->SetActive(active);
}

void OtherGames::Start() {
  currentGameIndex_ = -1;
  // A negative time makes the first Update() show a game without waiting, and index -1 makes (-1 +
  // 1) % size pick entry 0.
  countTime_ = -1;
  if (timeRefresh <= 15) timeRefresh = 15;
  gamesList_.clear();
  if (!defaultName.empty() && !defaultLink.empty())
    gamesList_.push_back(
        {.name = defaultName, .image_url = "", .link = defaultLink, .texture = defaultTexture.ptr});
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
    // An empty text leaves the badge as Start() set it, so a default game without a picture stays
    // visible.
    if (RemoteConfig::GetString("cf_other_games", std::string()).empty()) return;
    for (size_t i = 0; i < gamesList_.size(); ++i) {
      if (!gamesList_[i].image_url.empty() && !gamesList_[i].texture) FetchPicture(i);
    }
    // With no request pending no callback will settle the badge, so it is done here.
    if (picturesPending_ == 0) ShowIfAnyPicture();
  } catch (const std::exception& e) {
    Utilities::NeravLogger::LogError(std::string("OtherGames: Init failed, details: ") + e.what());
  }
}

void OtherGames::FetchPicture(size_t index) {
  // Counted before sending, so the callback's decrement always has its increment first.
  ++picturesPending_;
  // The callback finds its game by index, so entries must not be removed or reordered while
  // requests are pending.
  GetTexture(gamesList_[index].image_url, [this, index](std::shared_ptr<const engine::Texture> picture) {
    --picturesPending_;
    gamesList_[index].texture = std::move(picture);
    if (picturesPending_ == 0) ShowIfAnyPicture();
  });
}

void OtherGames::GetTexture(const std::string& url, const PictureCallback& done) {
  if (!http_) http_ = std::make_unique<engine::HttpClient>();
  http_->Send({engine::HttpMethod::Get, url},
              engine::HttpCallback::Bind(*this, [url, done](const engine::HttpResponse& r) {
                std::shared_ptr<const engine::Texture> picture = r.ok() ? DecodePicture(r.body) : nullptr;
                if (!picture) {
                  const std::string cause = r.ok() ? "The answer is not a picture" : r.error;
                  Utilities::NeravLogger::LogError(cause + ", URL:" + url);
                }
                // Called with null on failure too; otherwise picturesPending_ would never return
                // to zero and the badge would not be settled.
                done(std::move(picture));
              }));
}

std::shared_ptr<const engine::Texture> OtherGames::DecodePicture(const std::string& bytes) {
  // stb takes the length as an int, so larger bodies are refused before the cast.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
  int width = 0, height = 0, channels = 0;
  // The last argument, 4, asks for RGBA output whatever the file holds; `channels` receives the
  // file's own count.
  stbi_uc* rgba = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!rgba) return nullptr;
  auto texture = std::make_shared<engine::Texture>(width, height);
  // The length comes from the texture, so its buffer must not exceed the width * height * 4 bytes
  // that stb returned.
  std::memcpy(texture->pixels().data(), rgba, texture->pixels().size());
  stbi_image_free(rgba);
  return texture;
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
      // With a single game, (0 + 1) % 1 is 0 again, so the name and icon are set only once.
      if (next != currentGameIndex_) {
        currentGameIndex_ = next;
        shownName_ = gamesList_[next].name;
        if (txtName) txtName->SetText(shownName_);
        shownPicture_ = gamesList_[next].texture;
        if (gameIcon) gameIcon->texture = shownPicture_;
      }
    }
  }
  countTime_ += engine::Time::deltaTime();
}

void OtherGames::OnClickBtnGame() {
  // Covers a click before the first Update(), when the index is still -1, and one on an empty
  // list.
  if (currentGameIndex_ < 0 || currentGameIndex_ >= static_cast<int>(gamesList_.size())) return;
  const GameInfo& game = gamesList_[currentGameIndex_];
  if (game.link.empty()) return;
  AnalyticsManager::LogEvent("other_game_click", "name", game.name, false, true);
  engine::Engine::Current().platform().network->OpenUrl(game.link);
}

void OtherGames::OnDestroy() { gamesList_.clear(); }

}  // namespace Nerav
