/*
 * Runs the other-games badge and the banner backdrop in a headless engine and checks what a player
 * would notice: whether an object is active, which links were opened, which picture and name are
 * shown, and what was logged. Each badge test gets its component from MakeBadge, fills in any
 * further fields, and only then runs frames, so the component first updates with its data
 * complete. Taps are made by calling the click handler or by invoking the button's event.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/assets/json_fields.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "sdk/config/remote_config.h"
#include "sdk/widgets/banner_background.h"
#include "sdk/widgets/other_games.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk_tests {
namespace {

using namespace Nerav;

class OtherGamesTest : public SdkTest {
 protected:
  // The badge is a separate object from the one carrying the component, so hiding the badge does
  // not deactivate the component's own object.
  engine::Ref<OtherGames> MakeBadge(float refresh, const std::string& name, const std::string& link) {
    MakeSdk();
    badge = engine::GameObject::Create("badge");
    engine::Ref<OtherGames> games = engine::GameObject::Create("other games")->AddComponent<OtherGames>();
    games->objOtherGame = badge;
    games->timeRefresh = refresh;
    games->defaultName = name;
    games->defaultLink = link;
    return games;
  }
  engine::Ref<engine::GameObject> badge;
};

TEST_F(OtherGamesTest, WithoutGamesTheBadgeHidesAndATapDoesNothing) {
  engine::Ref<OtherGames> games = MakeBadge(10, "", "");
  t.RunFrames(2);
  EXPECT_FALSE(badge->activeSelf());
  // -1 stands for no current game, as 0 is already a valid index.
  EXPECT_EQ(games->currentGameIndex(), -1);
  games->OnClickBtnGame();
  EXPECT_TRUE(t.network().openedUrls().empty());
}

TEST_F(OtherGamesTest, TheDefaultGameShowsOnceAndATapLogsAndOpensItsLink) {
  engine::Ref<OtherGames> games = MakeBadge(10, "Tozzle Two", "https://example.org/tozzle-two");
  t.RunFrames(2);
  EXPECT_TRUE(badge->activeSelf());
  // The raised interval is written back to the public field, so the field itself is read here.
  EXPECT_FLOAT_EQ(games->timeRefresh, 15) << "10 s rises to 15";
  EXPECT_EQ(games->shownName(), "Tozzle Two");
  games->OnClickBtnGame();
  EXPECT_EQ(t.network().openedUrls(), std::vector<std::string>{"https://example.org/tozzle-two"});
  EXPECT_TRUE(t.log().Contains(R"(other_game_click {"name": "Tozzle Two"})"));
  // 40 s span two full 15 s periods, so a rotation would have had its chance to change the index.
  t.RunFor(40);
  EXPECT_EQ(games->currentGameIndex(), 0) << "a single game stays";
}

TEST_F(OtherGamesTest, TheCurrentGamesPictureShowsInTheIconAndAFailedDownloadAnswersNone) {
  engine::Ref<OtherGames> games = MakeBadge(10, "Tozzle Two", "https://example.org/tozzle-two");
  games->gameIcon = engine::CreateUiObject("icon").AddComponent<engine::RawImage>();
  std::ifstream png(tests::RepositoryAssets() / "icon.png", std::ios::binary);
  // The extra parentheses round the first iterator keep this line from being parsed as a function
  // declaration. An unreadable file gives an empty string, which decodes to null and stops the
  // test at the assertion below.
  const std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
  games->defaultTexture.ptr = OtherGames::DecodePicture(bytes);
  ASSERT_TRUE(games->defaultTexture);
  EXPECT_EQ(games->defaultTexture->size(), glm::ivec2(256, 256));
  EXPECT_EQ(OtherGames::DecodePicture("not a picture"), nullptr);
  EXPECT_EQ(OtherGames::DecodePicture(""), nullptr);
  t.RunFrames(2);
  EXPECT_EQ(games->gameIcon->texture, games->defaultTexture.ptr);

  bool answered = false;
  // Starts as a real picture, so the null check at the end proves that the callback delivered
  // null.
  std::shared_ptr<const engine::Texture> picture = games->defaultTexture.ptr;
  games->GetTexture("ftp://example.org/game.png", [&](std::shared_ptr<const engine::Texture> p) {
    answered = true;
    picture = std::move(p);
  });
  ASSERT_TRUE(RunUntil([&] { return answered; }, 5));
  EXPECT_EQ(picture, nullptr);
  EXPECT_TRUE(t.log().Contains(", URL:ftp://example.org/game.png"));
}

// The built-in game's picture is part of the badge's data, so the badge stays up once the remote list
// names games.
TEST_F(OtherGamesTest, TheDefaultPictureComesFromDataAndKeepsTheBadgeUpOnceGamesAreNamed) {
  // The list is JSON inside a JSON string, hence the escaped quotes; it decodes to one name, the
  // same as defaultName below.
  WriteDataFile("services.json", R"({"remote": {"cf_other_games": "[\"Tozzle Two\"]"}})");
  engine::Ref<OtherGames> games = MakeBadge(10, "", "");
  // Registered before the record is read, so that the file name in defaultTexture can become a
  // loaded texture.
  engine::RegisterRenderLoaders(t.assets());
  const nlohmann::json data{{"defaultName", "Tozzle Two"},
                            {"defaultLink", "https://example.org/two"},
                            {"defaultTexture", "icon.png"}};
  engine::JsonReader(data, "badge.json", "OtherGames").ReadRecord(*games);
  ASSERT_TRUE(games->defaultTexture);
  // The names come from the remote config, so the badge is judged only once that is ready.
  ASSERT_TRUE(RunUntil([] { return RemoteConfig::IsInitialized(); }));
  t.RunFrames(2);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(games->shownPicture(), games->defaultTexture.ptr);
}

TEST_F(SdkTest, TheBannerBackdropTakesTheBannerHeightAndHides) {
  MakeSdk();  // AppLovin's 50 dp on the default phone (420 dpi) are 131 pixels
  engine::GameObject& strip = engine::CreateUiObject("backdrop");
  engine::Ref<BannerBackground> backdrop = strip.AddComponent<BannerBackground>();
  t.RunFrames(1);
  // 420 / 160 gives 2.625 pixels per dp, so 50 dp make 131.25, expected here as 131.
  EXPECT_FLOAT_EQ(backdrop->height(), 131);
  EXPECT_FLOAT_EQ(static_cast<engine::RectTransform&>(strip.transform()).rect().height, 131);
  EXPECT_FALSE(strip.activeSelf());
}

TEST_F(OtherGamesTest, TheBadgesButtonOpensTheGame) {
  engine::Ref<OtherGames> games = MakeBadge(20, "Tozzle Two", "https://example.org/two");
  // Assigned before the first frames, so the component finds its button when it starts.
  games->btnGame = engine::CreateUiObject("button").AddComponent<engine::Button>();
  t.RunFrames(2);
  games->btnGame->onClick.Invoke();
  // Exactly one link also shows that the handler was not attached twice.
  EXPECT_EQ(t.network().openedUrls().size(), 1u);
}

}  // namespace
}  // namespace sdk_tests
