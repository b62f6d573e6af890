// OtherGames: the cross-promotion badge. It shows one promoted game at a time and moves to the next every
// timeRefresh seconds (15 at least), fetches missing pictures once remote configuration is ready, hides when
// no game has a picture, and on a tap logs "other_game_click" and opens the game's link.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/platform/http_client.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace Nerav {

struct GameInfo {
  std::string name;
  std::string image_url;
  std::string link;
  std::shared_ptr<const engine::Texture> texture;  // the picture, or none
  void Dispose() { texture.reset(); }
};

class OtherGames : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objOtherGame;
  engine::Ref<engine::RawImage> gameIcon;
  engine::Ref<engine::Button> btnGame;
  engine::Ref<engine::Text> txtName;
  float timeRefresh = 15;
  std::string defaultName;
  std::string defaultLink;
  engine::Asset<engine::Texture> defaultTexture;

  using PictureCallback = std::function<void(std::shared_ptr<const engine::Texture>)>;

  void OnClickBtnGame();
  void Init();
  // Downloads the picture at url and answers it, or none (with an error line) when the request fails or
  // its answer is not a picture. The answer comes on the main thread while this component lives.
  void GetTexture(const std::string& url, const PictureCallback& done);
  // An encoded picture (PNG, JPEG and the like) as a texture, or none when the bytes are not one.
  static std::shared_ptr<const engine::Texture> DecodePicture(const std::string& bytes);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Describe(engine::Fields& f) override;

  const std::vector<GameInfo>& games() const { return gamesList_; }
  int currentGameIndex() const { return currentGameIndex_; }
  // What the badge shows now: the current game's name and picture.
  const std::string& shownName() const { return shownName_; }
  std::shared_ptr<const engine::Texture> shownPicture() const { return shownPicture_; }

 private:
  void FetchPicture(size_t index);
  void ShowIfAnyPicture();
  void SetBadgeActive(bool active);

  std::vector<GameInfo> gamesList_;
  int currentGameIndex_ = -1;
  float countTime_ = -1;
  std::string shownName_;
  std::shared_ptr<const engine::Texture> shownPicture_;
  std::unique_ptr<engine::HttpClient> http_;
  size_t picturesPending_ = 0;
};

}  // namespace Nerav
