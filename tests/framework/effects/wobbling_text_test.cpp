// Letters that wobble, on a real font (skipped when the game's font is not installed).
#include <filesystem>

#include "engine/render/font.h"
#include "framework/effects/text_effects.h"
#include "tests/framework/ui/ui_fixture.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf";

class WobbleTest : public tests::UiTest {};

TEST_F(WobbleTest, TagsTakeNoLetterNumbersAndEndIndexStopsTheWobble) {
  if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "the game's font is not installed";
  StartUi(std::make_unique<ListUIPopupSO>());
  engine::GameObject& go = engine::CreateUiObject("Word", &hud->transform());
  static_cast<engine::RectTransform&>(go.transform()).SetSizeDelta({400, 100});
  engine::Ref<engine::Text> text = go.AddComponent<engine::Text>();
  std::shared_ptr<const engine::Font> font = engine::Font::Load(kFont);
  text->font = {"CherryBomb", font};
  text->SetText("a<b>b</b>c");
  engine::Ref<Zorv::WobblingText> wobble = go.AddComponent<Zorv::WobblingText>();
  wobble->amount = 5;
  t.Step();
  text->ForceMeshUpdate();
  const std::vector<engine::Letter> rest = text->letters();
  ASSERT_EQ(rest.size(), 3u);
  wobble->LateUpdate();
  std::vector<engine::Letter>& moved = text->letters();
  for (size_t n = 0; n < 3; ++n) {
    EXPECT_EQ(moved[n].index, static_cast<int>(n));
    const float expected = 5 * std::sin(wobble->baseOffset + static_cast<float>(n) * 0.5f +
                                        static_cast<float>(engine::Time::time()) * 2);
    EXPECT_NEAR(moved[n].corners[0].y - rest[n].corners[0].y, expected, 1e-3f) << n;
    EXPECT_NEAR(moved[n].corners[2].y - rest[n].corners[2].y, expected, 1e-3f) << n;
  }
  wobble->EndIndex = 1;
  wobble->LateUpdate();
  EXPECT_EQ(text->letters()[1].corners[0], rest[1].corners[0]) << "only the first letter wobbles";
}

}  // namespace
