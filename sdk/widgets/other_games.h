// OtherGames: the cross-promotion badge. It shows one promoted game at a time and moves to the next every
// timeRefresh seconds (15 at least), fetches missing pictures once remote configuration is ready, hides when
// no game has a picture, and on a tap logs "other_game_click" and opens the game's link.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/http_client.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Nerav {

struct GameInfo {
  std::string name;
  std::string image_url;
  std::string link;
  std::shared_ptr<const std::string> texture;  // the picture's encoded bytes, or none
  void Dispose() { texture.reset(); }
};

class OtherGames : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objOtherGame;
  engine::Ref<engine::Button> btnGame;
  engine::Ref<engine::Text> txtName;
  float timeRefresh = 15;
  std::string defaultName;
  std::string defaultLink;
  std::shared_ptr<const std::string> defaultTexture;

  void OnClickBtnGame();
  void Init();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Describe(engine::Fields& f) override;

  const std::vector<GameInfo>& games() const { return gamesList_; }
  int currentGameIndex() const { return currentGameIndex_; }
  // What the badge shows now: the current game's name and picture.
  const std::string& shownName() const { return shownName_; }
  std::shared_ptr<const std::string> shownPicture() const { return shownPicture_; }

 private:
  void FetchPicture(size_t index);
  void ShowIfAnyPicture();
  void SetBadgeActive(bool active);

  std::vector<GameInfo> gamesList_;
  int currentGameIndex_ = -1;
  float countTime_ = -1;
  std::string shownName_;
  std::shared_ptr<const std::string> shownPicture_;
  std::unique_ptr<engine::HttpClient> http_;
  size_t picturesPending_ = 0;
};

}  // namespace Nerav
