/*
 * Checks the view components: screen-dependent sizes, health, the painter, the trajectory dots and
 * the nested scroll list. Sizes and the health arithmetic are tested as plain values. The rest
 * builds objects under the fixture's hud or in its world, steps the engine so that the components
 * start, then drives them by direct calls or queued pointer moves and reads their public state.
 */
#include "framework/view/view_components.h"

#include <memory>

#include "engine/assets/types.h"
#include "engine/platform/headless_screen.h"
#include "engine/render/display.h"
#include "engine/ui/input.h"
#include "framework/view/health.h"
#include "framework/view/painter.h"
#include "tests/framework/ui/ui_fixture.h"

namespace {

TEST(ViewSizesTest, TheScaledTextureAndTheCanvasMatchFollowTheScreen) {
  EXPECT_EQ(ResolutionScaler::TextureSize({1080, 1920}, 2), glm::ivec2(540, 960));
  // 2.5 and 1.5 both become 2; rounding halves up would give 3 x 2.
  EXPECT_EQ(ResolutionScaler::TextureSize({5, 3}, 2), glm::ivec2(2, 2)) << "halves go to the even neighbour";
  struct Case {
    glm::ivec2 screen;
    float match;
  };
  // Width over height is 0.75, about 0.46 and 0.65, so the switch from 0 to 1 lies above 0.65 and
  // no higher than 0.75.
  for (const Case& c : {Case{{1536, 2048}, 1}, Case{{1080, 2340}, 0}, Case{{650, 1000}, 0}}) {
    EXPECT_EQ(CanvasScaleHandler::MatchFor(c.screen), c.match) << c.screen.x << "x" << c.screen.y;
  }
}

TEST(HealthTest, DamageAndHealingStayInRangeAndAnEmptyMaximumGivesNoRatio) {
  Zorv::Health health;
  std::vector<std::string> events;
  health.onDamage.AddListener([&] { events.emplace_back("damage"); });
  health.onDeath.AddListener([&] { events.emplace_back("death"); });
  // More damage than the starting 10 points: the value stops at 0, and the damage event comes
  // before the death event.
  health.TakeDamage(15);
  EXPECT_EQ(health.Current(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"damage", "death"}));
  health.cur = 8;
  health.Heal(5);
  // 8 + 5 would be 13; healing stops at the maximum of 10.
  EXPECT_EQ(health.Current(), 10);
  EXPECT_FLOAT_EQ(health.Ratio(), 1);
  // With a maximum of 0 the ratio would divide by zero; it is defined as 0 instead.
  health.max = 0;
  EXPECT_FLOAT_EQ(health.Ratio(), 0);
  EXPECT_FLOAT_EQ(Zorv::HealthValue(3, 0).ratio, 0);
  EXPECT_FLOAT_EQ(Zorv::HealthValue(3, 4).ratio, 0.75f);
}

// Starts the UI with an empty popup list before each test; the hud parent and the engine come from
// the base fixture.
class ViewTest : public tests::UiTest {
 protected:
  ViewTest() { StartUi(std::make_unique<ListUIPopupSO>()); }
};

TEST_F(ViewTest, TheHealthTextShowsCurrentOverMaximum) {
  Zorv::Health health;
  health.display = engine::CreateUiObject("Hp", &hud->transform()).AddComponent<engine::Text>();
  int changes = 0;
  // Adds up the reported values, not the calls: 0 after the damage and 4 after the healing make 4,
  // and a second report of the healing would make 8.
  health.changed = [&changes](Zorv::HealthValue v) { changes += v.current; };
  health.TakeDamage(15);
  EXPECT_EQ(health.display->text(), "0/10");
  health.Heal(4);
  EXPECT_EQ(changes, 4);
}

TEST_F(ViewTest, APainterNeverTouchesTheBorderAndABrushOfNoSizeDoesNotHang) {
  engine::GameObject& go = engine::CreateUiObject("Paper", &hud->transform());
  static_cast<engine::RectTransform&>(go.transform()).SetSizeDelta({40, 30});
  go.AddComponent<engine::RawImage>();
  engine::Ref<Painter> painter = go.AddComponent<Painter>();
  // The painter makes its texture in this step, at the rectangle's size, so the size has to be set
  // before it.
  t.Step();
  const engine::Texture& picture = *painter->texture();
  ASSERT_EQ(picture.size(), glm::ivec2(40, 30));
  // The stamp reaches past the top and left edges, and the line starts and ends on border pixels,
  // so both would mark the border if it weren't kept clear.
  painter->Stamp({1, 1}, 5, true);
  painter->Line({0, 15}, {39, 15});
  int painted = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool border = x == 0 || y == 0 || x == 39 || y == 29;
      const bool paint = picture.GetPixel32(x, y).a != 0;
      painted += paint;
      if (border) {
        EXPECT_FALSE(paint) << x << "," << y;
      }
    }
  }
  // Keeps the border check from passing on a picture where nothing was painted.
  EXPECT_GT(painted, 100);
  const engine::PixelBuffer before = picture.pixels();
  for (int size : {0, -3}) {
    painter->brushSize = size;
    painter->Line({2, 2}, {30, 20});  // a step of nothing would never end
    EXPECT_EQ(picture.pixels(), before) << "size " << size;
  }
}

TEST_F(ViewTest, APainterShowsItsCursorOverThePictureOnlyAndTheDefaultOnceDisabled) {
  engine::HeadlessScreen screen;
  engine::Display display(t.world(), screen);
  engine::GameObject& go = engine::CreateUiObject("Paper", &hud->transform());
  static_cast<engine::RectTransform&>(go.transform()).SetSizeDelta({40, 30});
  go.AddComponent<engine::RawImage>();
  engine::Ref<Painter> painter = go.AddComponent<Painter>();
  const engine::Cursor pen{.image = std::make_shared<engine::Texture>(8, 8), .hotspot = {1, 7}};
  painter->cursor = {"Cursors/Pen", pen.image};
  painter->cursorHotspot = pen.hotspot;
  t.Step();
  // Opposite corners of the picture, read only after the step that lays it out.
  const glm::vec2 low(painter->corners[0]), high(painter->corners[2]);
  // The rows run in order as one pointer path: in, out, onto the edge, in again. A point exactly
  // on the corner counts as outside.
  const struct {
    const char* where;
    glm::vec2 at;
    bool pen;
  } moves[] = {{"inside", (low + high) / 2.0f, true},
               {"past the top-right corner", high + 1.0f, false},
               {"on the bottom-left corner", low, false},
               {"inside again", low + 2.0f, true}};
  for (const auto& move : moves) {
    // The move is only queued here; the next step handles it and updates the cursor.
    display.input().QueuePointer(engine::PointerAction::Move, move.at);
    t.Step();
    EXPECT_EQ(screen.cursor(), move.pen ? pen : engine::Cursor{}) << move.where;
  }
  // The last move left the pointer inside with the pen showing. No step follows, so disabling
  // itself must restore the cursor.
  painter->SetEnabled(false);
  EXPECT_EQ(screen.cursor(), engine::Cursor{}) << "disabled over the picture: the default comes back";
}

TEST_F(ViewTest, TrajectoryDotsShrinkToTheMinimumAndFollowTheFlight) {
  engine::GameObject& dotsParent = *engine::GameObject::Create("Dots");
  engine::GameObject& dot = t.world().CreateTemplateObject("Dot", nullptr, nullptr);
  engine::GameObject& thrower = *engine::GameObject::Create("Thrower");
  // Kept inactive while the fields are filled in, so the component first wakes with its dot count,
  // scales and template set.
  thrower.SetActive(false);
  engine::Ref<Trajectory> path = thrower.AddComponent<Trajectory>();
  path->dotsNumber = 4;
  path->dotMaxScale = 1;
  path->dotMinScale = 0.5f;
  path->dotSpacing = 0.1f;
  path->gravity = {0, -10};
  path->dotsParent = dotsParent;
  path->dotPrefab = dot;
  thrower.SetActive(true);
  t.Step();
  EXPECT_FALSE(dotsParent.activeSelf()) << "hidden before the first frame";
  ASSERT_EQ(path->dotsList.size(), 4u);
  // Each dot is smaller by the maximum over the dot count, 1 / 4, until the minimum: the fourth
  // would be 0.25 and stays at 0.5.
  const float scales[4] = {1, 0.75f, 0.5f, 0.5f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(path->dotsList[i]->localScale().x, scales[i]) << i;
  // The first dot stands at 0.1 seconds of flight: x is 2 * 0.1 = 0.2, and y is -10 * 0.1 * 0.1 /
  // 2 = -0.05.
  path->UpdateDots({0, 0, 0}, {2, 0});
  const glm::vec3 first = path->dotsList[0]->position();
  EXPECT_NEAR(first.x, 0.2f, 1e-5f);
  EXPECT_NEAR(first.y, -0.05f, 1e-5f);
  path->Show();
  EXPECT_TRUE(dotsParent.activeSelf());
  // Scenes bind the dots' showing and hiding to buttons by name.
  const engine::TypeInfo* bound = engine::Types::Find("Trajectory");
  ASSERT_TRUE(bound && bound->methods.contains("Hide"));
  // Calls Hide through the registered table, the way a button bound by name reaches it.
  bound->methods.at("Hide")(*path, engine::Scalar{});
  EXPECT_FALSE(dotsParent.activeSelf());
}

}  // namespace

namespace {

// A pager around the list: it only counts the drags that reach it.
class Pager : public engine::Component,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler {
 public:
  int begins = 0, drags = 0, ends = 0;
  void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
  void OnDrag(engine::PointerEventData&) override { ++drags; }
  void OnEndDrag(engine::PointerEventData&) override { ++ends; }
};

TEST_F(ViewTest, AVerticalListHandsSidewaysDragsToThePagerAndDecidesAfreshEachDrag) {
  engine::GameObject& pagerObject = engine::CreateUiObject("Pager", &hud->transform());
  engine::Ref<Pager> pager = pagerObject.AddComponent<Pager>();
  // The list is a child of the pager, which is how a drag it doesn't want can be handed upwards.
  engine::GameObject& listObject = engine::CreateUiObject("List", &pagerObject.transform());
  engine::GameObject& content = engine::CreateUiObject("Content", &listObject.transform());
  static_cast<engine::RectTransform&>(content.transform()).SetSizeDelta({100, 1000});
  engine::Ref<ScrollRectEx> list = listObject.AddComponent<ScrollRectEx>();
  list->horizontal = false;
  list->content =
      engine::Ref<engine::RectTransform>(static_cast<engine::RectTransform*>(&content.transform()));
  const glm::vec2 start = list->content->anchoredPosition();

  engine::PointerEventData sideways;
  // Mostly sideways, 30 against 4, and the list doesn't scroll that way, so the drag goes to the
  // parent. The direction is judged once, at the beginning of the drag.
  sideways.delta = {30, 4};
  list->OnBeginDrag(sideways);
  EXPECT_TRUE(list->routeToParent);
  list->OnDrag(sideways);
  list->OnEndDrag(sideways);
  EXPECT_EQ(pager->begins + pager->drags + pager->ends, 3);
  // The end still reaches the pager before the route is cleared; otherwise the pager would be left
  // in an unfinished drag.
  EXPECT_FALSE(list->routeToParent);
  EXPECT_EQ(list->content->anchoredPosition(), start);

  engine::PointerEventData upwards;
  upwards.delta = {2, 30};
  list->OnBeginDrag(upwards);
  EXPECT_FALSE(list->routeToParent);
  list->OnEndDrag(upwards);
  // Still the one from the first drag: the upward drag stayed with the list.
  EXPECT_EQ(pager->begins, 1);
}

}  // namespace
