// Letters that wobble, on the game's own font.
#include "engine/render/font.h"
#include "engine/render/register_render_types.h"
#include "framework/effects/text_effects.h"
#include "tests/framework/ui/ui_fixture.h"

namespace {

class WobbleTest : public tests::UiTest {};

// Letters are numbered by their place among the text's characters: blanks count, tags do not.
TEST_F(WobbleTest, LettersAreNumberedWithTheBlanksAndEndIndexCountsTheSame) {
  StartUi(std::make_unique<ListUIPopupSO>());
  engine::GameObject& go = engine::CreateUiObject("Word", &hud->transform());
  static_cast<engine::RectTransform&>(go.transform()).SetSizeDelta({400, 100});
  engine::Ref<engine::Text> text = go.AddComponent<engine::Text>();
  // The loaders are registered before the font is requested, since the load below depends on them.
  engine::RegisterRenderLoaders(t.assets());
  text->font = t.assets().Load<engine::Font>("Fonts/CherryBomb-Regular");
  ASSERT_TRUE(text->font) << "the font ships in assets/Fonts";
  engine::Ref<Zorv::WobblingText> wobble = go.AddComponent<Zorv::WobblingText>();
  wobble->amount = 5;
  // In the second case the blank takes number 2, so the drawn letters are 0, 1, 3 and 4. An
  // EndIndex of 3 moves only numbers below 3, which are a and b, hence 2 wobbling letters.
  const struct {
    const char* text;
    std::vector<int> numbers;  // of the drawn letters
    int endIndex;
    size_t wobbling;  // letters that move with that EndIndex
  } cases[] = {
      {.text = "a<b>b</b>c", .numbers = {0, 1, 2}, .endIndex = 1, .wobbling = 1},
      {.text = "ab cd", .numbers = {0, 1, 3, 4}, .endIndex = 3, .wobbling = 2},
  };
  for (const auto& c : cases) {
    text->SetText(c.text);
    // An EndIndex of -1 sets no limit, so every letter is expected to move in the first round.
    wobble->EndIndex = -1;
    t.Step();
    // The step may already have moved the letters, so the mesh is rebuilt to get them at rest.
    // rest has to be a copy, because LateUpdate changes the text's own letters.
    text->ForceMeshUpdate();
    const std::vector<engine::Letter> rest = text->letters();
    ASSERT_EQ(rest.size(), c.numbers.size()) << c.text;
    wobble->LateUpdate();
    const std::vector<engine::Letter>& moved = text->letters();
    for (size_t k = 0; k < rest.size(); ++k) {
      EXPECT_EQ(moved[k].index, c.numbers[k]) << c.text << " letter " << k;
      // The amount of 5 is the height of the wave, each number adds 0.5 to the phase and each
      // second adds 2. The c of the second case has number 3 and so a phase step of 1.5, not the
      // 1.0 of the third drawn letter.
      const float expected = 5 * std::sin(wobble->baseOffset + static_cast<float>(c.numbers[k]) * 0.5f +
                                          static_cast<float>(engine::Time::time()) * 2);
      EXPECT_NEAR(moved[k].corners[0].y - rest[k].corners[0].y, expected, 1e-3f) << c.text << " " << k;
      // A second corner with the same shift shows that the letter moves as a whole and is not
      // stretched.
      EXPECT_NEAR(moved[k].corners[2].y - rest[k].corners[2].y, expected, 1e-3f) << c.text << " " << k;
    }
    // The previous round moved all the letters, so this one must also bring those past the limit
    // back to their exact resting place. k counts drawn letters, which is why it is compared with
    // wobbling and not with endIndex.
    wobble->EndIndex = c.endIndex;
    wobble->LateUpdate();
    for (size_t k = 0; k < rest.size(); ++k) {
      const bool still = text->letters()[k].corners[0] == rest[k].corners[0];
      EXPECT_EQ(still, k >= c.wobbling) << c.text << " letter " << k << " with EndIndex " << c.endIndex;
    }
  }
}

}  // namespace
