// The coin counter as drawn at four screen shapes: it keeps to its box in the look (244 x 80 units, centred
// 942 units from the left and 68 from the top of the 1080 x 1920 canvas, which keeps it to the top right)
// and no part of it covers the gatehouse beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/data/game_data.h"
#include "game/view/coin_ui.h"
#include "game/view/gameplay_ui.h"
#include "tests/game/drawn_boxes.h"
#include "tests/game/game_fixture.h"

namespace tests {
namespace {

// The look's box of the counter on this screen: the canvas scales by the smaller of width / 1080 and
// height / 1920, and the counter keeps its distance from the top-right corner.
DrawnBox LookBox(glm::ivec2 screen) {
  const float scale = std::min(float(screen.x) / 1080.0f, float(screen.y) / 1920.0f);
  const glm::vec2 fromTopRight{1080.0f - 942.0f, 68.0f};
  const glm::vec2 centre = glm::vec2(screen) - fromTopRight * scale;
  const glm::vec2 half = glm::vec2(244, 80) * scale / 2.0f;
  return {centre - half, centre + half};
}

engine::Ref<engine::SpriteRenderer> Gatehouse(GameRun& run) {
  std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
  run.t.world().FindObjectsByType(sprites);
  for (const auto& sprite : sprites)
    if (sprite->gameObject().name() == "Gatehouse") return sprite;
  return nullptr;
}

class CoinCounter : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(CoinCounter, KeepsToItsBoxAndOffTheGatehouse) {
  GameRun run({.screen = GetParam(), .level = 1});
  run.CloseOffers();
  const engine::Ref<CoinUI> counter = Main::UI()->GetScreen<GameplayUI>()->GetCoinUI();
  const engine::Ref<engine::SpriteRenderer> gatehouse = Gatehouse(run);
  ASSERT_TRUE(counter && gatehouse);
  const DrawnBox look = LookBox(GetParam()), house = Drawn(*gatehouse);
  std::vector<const engine::Transform*> parts{&counter->transform()};  // the counter and what it draws
  for (size_t i = 0; i < counter->transform().childCount(); ++i)
    parts.push_back(counter->transform().GetChild(i));
  ASSERT_GT(parts.size(), 1u);
  for (const engine::Transform* part : parts) {
    const DrawnBox drawn = Drawn(*part);
    EXPECT_TRUE(look.Holds(drawn)) << part->gameObject().name() << " stands out of the counter's box";
    EXPECT_FALSE(drawn.Overlaps(house)) << part->gameObject().name() << " covers the gatehouse";
  }
}

// The balance is shown whole, however large: the largest one a player can hold stays between the coin and
// the plus, where the amount's box lies, and keeps within the counter's height.
TEST_P(CoinCounter, TheLargestBalanceStaysBetweenTheCoinAndThePlus) {
  GameRun run({.screen = GetParam(), .level = 1});
  run.CloseOffers();
  const engine::Ref<CoinUI> counter = Main::UI()->GetScreen<GameplayUI>()->GetCoinUI();
  ASSERT_TRUE(counter);
  GameData::SetCoinData(std::numeric_limits<int32_t>::max());
  counter->RefreshData();
  run.Run(0.1);
  const engine::Text& amount = *counter->_coinText;
  ASSERT_EQ(amount.text(), "2147483647");
  const glm::vec2 box = static_cast<const engine::RectTransform&>(amount.transform()).rect().size();
  EXPECT_LE(amount.layout().extent.x, box.x) << "at " << amount.layout().fontSize;
  EXPECT_LE(amount.layout().extent.y, box.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, CoinCounter,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920),
                                           glm::ivec2(1080, 2400), glm::ivec2(1536, 2048)),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace tests
