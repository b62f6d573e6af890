/*
 * Exercises the framework's helpers for scene objects, colours, enums, maths, random draws, texts
 * and lists, mostly at the ends of their ranges and on input they can't use. Tests that touch
 * scene objects, and the one for random ranges, run on the framework fixture; the others call the
 * helpers directly. Where a helper reports bad input, the report is checked through a captured log
 * or the captured console as well as the returned fallback.
 */
#include "framework/utility/utilities.h"

#include <limits>
#include <set>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/utility/enum_utils.h"
#include "framework/utility/extensions.h"
#include "framework/utility/math_utils.h"
#include "framework/utility/random_utils.h"
#include "framework/utility/string_utils.h"
#include "tests/framework/framework_fixture.h"

namespace {

using namespace Zorv::Utils;
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Declared out of numeric order and with gaps, so the tests can tell value order (0, 2, 200) from
// declaration order, and a number such as 7 has no name.
ENGINE_ENUM(Booster, uint8_t, Magnet = 2, Shuffle = 0, Undo = 200)

using UtilitiesTest = tests::FrameworkTest;

TEST_F(UtilitiesTest, SiblingOrderAndLayers) {
  engine::Ref<engine::GameObject> parent = engine::GameObject::Create("parent");
  std::vector<engine::Ref<engine::GameObject>> kids;
  for (const char* name : {"a", "b", "c"})
    kids.push_back(engine::GameObject::Create(name, &parent->transform()));
  // Top means the last index, 2 of three children; bottom means index 0.
  Extensions::SetTopSibling(kids[1]->transform());
  EXPECT_EQ(kids[1]->transform().GetSiblingIndex(), 2u);
  Extensions::SetBottomSibling(kids[1]->transform());
  EXPECT_EQ(kids[1]->transform().GetSiblingIndex(), 0u);
  // From here one child is inactive, which separates the call that reaches all children from the
  // one that skips inactive ones.
  kids[2]->SetActive(false);
  Extensions::SetLayer(*parent, 5, true);
  EXPECT_EQ(kids[2]->layer(), 5) << "with children: all of them";
  t.world().layers().SetName(9, "Car");
  Extensions::SetLayerAllChildren(*parent, "Car");
  EXPECT_EQ(kids[0]->layer(), 9);
  EXPECT_EQ(kids[2]->layer(), 5) << "only active descendants";
  Extensions::SetLayer(*kids[0], "Nowhere");
  Extensions::SetLayerAllChildren(*parent, "Nowhere");
  EXPECT_EQ(kids[0]->layer(), 9) << "an unknown name leaves the layer";
  // The parent took the layer too, so the call by name covers the object it is given and not just
  // its descendants.
  EXPECT_EQ(parent->layer(), 9);
  // One message a call: the second call covers several objects and still adds only one.
  EXPECT_EQ(t.log().Count("SetLayer: no layer is named 'Nowhere'"), 2u);
  Extensions::DeActiveAllGameObject(kids);
  EXPECT_FALSE(kids[0]->activeSelf());
  Extensions::DestroyAllChildren(parent->transform());
  // A reference tests false once its object is destroyed. All three children were inactive by
  // then, so inactive ones are destroyed as well.
  EXPECT_FALSE(kids[0] || kids[1] || kids[2]);
}

TEST_F(UtilitiesTest, PlacingARectangleSetsTheAnchoredPositionOfUiRectanglesOnly) {
  engine::GameObject& panel = engine::CreateUiObject("panel");
  auto& rect = static_cast<engine::RectTransform&>(panel.transform());
  // The helper takes any transform and acts only if it is a rectangle; the plain transform below
  // keeps its position.
  Extensions::SetPosRect(rect, {12, -7, 99});
  EXPECT_EQ(rect.anchoredPosition(), glm::vec2(12, -7)) << "z is not a rectangle's";
  engine::Ref<engine::GameObject> plain = engine::GameObject::Create("plain");
  plain->transform().SetLocalPosition({1, 2, 3});
  Extensions::SetPosRect(plain->transform(), {12, -7, 99});
  EXPECT_EQ(plain->transform().localPosition(), glm::vec3(1, 2, 3));
}

TEST(Extensions, AnglesColoursAndCells) {
  // Only angles above 180 are folded down: 540 leaves 180 after a full turn, 190 becomes 190 - 360
  // = -170, and -270 isn't lifted to 90.
  EXPECT_FLOAT_EQ(Extensions::WrapAngle(540), 180);
  EXPECT_FLOAT_EQ(Extensions::WrapAngle(190), -170);
  EXPECT_FLOAT_EQ(Extensions::WrapAngle(-270), -270);
  EXPECT_EQ(Extensions::ParseHtmlColor("#f00"), (engine::Color{1, 0, 0, 1}));
  // Eight digits carry the alpha last: hexadecimal 80 is 128 of 255. A text of the wrong length
  // gives white.
  EXPECT_EQ(Extensions::ParseHtmlColor("#00ff0080"), (engine::Color{0, 1, 0, 128 / 255.0f}));
  EXPECT_EQ(Extensions::ParseHtmlColor("#12"), engine::Color::White());
  // A local type with nothing but a color field is enough for the colour helpers, so they don't
  // depend on a graphic class.
  struct Graphic {
    engine::Color color{0.2f, 0.4f, 0.6f, 1};
  } image;
  EXPECT_EQ(Extensions::ChangeAlpha(image, 0.5f).color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  // A text that isn't a colour overwrites the old colour with white instead of leaving it.
  Extensions::SetColorHex(image, "#zz");
  EXPECT_EQ(image.color, engine::Color::White());
  engine::Material first, second;
  const engine::Color red{1, 0, 0, 1};
  Extensions::SetColorMaterials({engine::Ref(&first), engine::Ref<engine::Material>(), engine::Ref(&second)},
                                "_Rim", red);
  for (const engine::Material* material : {&first, &second}) {
    EXPECT_EQ(material->GetColor("_Rim"), red) << "a missing material in the list is skipped";
    EXPECT_EQ(material->mainColor(), engine::Color::White()) << "another property: the tint stays";
  }
  // Two equal points have no direction; normalising their zero difference would divide by zero.
  EXPECT_EQ(Extensions::DirectionTo({1, 1, 1}, {1, 1, 1}), glm::vec3(0));
  EXPECT_EQ(Extensions::DirectionTo({0, 0, 0}, {0, 3, 0}), glm::vec3(0, 1, 0));
  tests::LogCapture log;
  // Blanks are dropped inside the number as well as around it.
  EXPECT_EQ(Extensions::ConvertExcelToInt(" 4 2 "), 42);
  EXPECT_EQ(Extensions::ConvertExcelToInt("4x"), -1);
  EXPECT_EQ(Extensions::ConvertExcelToInt("99999999999"), -1) << "beyond the int range";
  EXPECT_EQ(log.Count("Unable to convert"), 2u);
}

TEST(EnumUtils, ValuesNamesAndParsing) {
  EXPECT_EQ(EnumUtils::GetLength<Booster>(), 3);
  EXPECT_EQ(EnumUtils::GetValues<Booster>(),
            (std::vector<Booster>{Booster::Shuffle, Booster::Magnet, Booster::Undo}));
  EXPECT_EQ(EnumUtils::GetName(Booster::Undo), "Undo");
  EXPECT_EQ(EnumUtils::GetName(static_cast<Booster>(7)), std::nullopt);
  // Parse takes a number as text but is strict about case in names, and throws. TryParse below
  // ignores case and returns false on failure.
  EXPECT_EQ(EnumUtils::Parse<Booster>("2"), Booster::Magnet);
  EXPECT_THROW(EnumUtils::Parse<Booster>("magnet"), std::runtime_error);
  Booster parsed = Booster::Undo;
  EXPECT_TRUE(EnumUtils::TryParse("magnet", parsed));
  EXPECT_EQ(parsed, Booster::Magnet);
  EXPECT_FALSE(EnumUtils::TryParse("Laser", parsed));
  // A failed TryParse overwrites the earlier Magnet with the value 0, which is Shuffle here.
  EXPECT_EQ(parsed, Booster::Shuffle);
  EXPECT_EQ(EnumUtils::RandomAt<Booster>({}), Booster::Shuffle);
  std::set<Booster> drawn;
  // With even odds, 200 draws miss a given one of the three values with a chance of (2/3)^200, so
  // the test doesn't fail by luck.
  for (int i = 0; i < 200; ++i) drawn.insert(EnumUtils::Random<Booster>());
  EXPECT_EQ(drawn.size(), 3u);
}

TEST(MathUtils, ConversionsHoldAtTheEndsOfTheirRanges) {
  EXPECT_EQ(MathUtils::Lerp(0, 10, 2), 10) << "t is clamped";
  // The result is cut towards zero; rounding down would give -8.
  EXPECT_EQ(MathUtils::Lerp(-7.9, 0, 0), -7);
  // 1e300 doesn't fit 64 bits, so the result stops at the nearest end of the range.
  EXPECT_EQ(MathUtils::Lerp(0, 1e300, 1), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(MathUtils::Lerp(0, -1e300, 1), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(MathUtils::IntToHex(0xBEEF), "BEEF");
  EXPECT_EQ(MathUtils::HexToInt("ffffffff"), 0xffffffffu);
  // Nine digits need 33 bits. The case below shows that a 0x prefix is refused, not skipped.
  EXPECT_THROW(MathUtils::HexToInt("100000000"), std::runtime_error);
  EXPECT_THROW(MathUtils::HexToInt("0x1"), std::runtime_error);
  EXPECT_EQ(MathUtils::Sign(0), 1);
  EXPECT_EQ(MathUtils::FloatToString(2.345f, 1), "2.3");
  // Straight down is -90 degrees as an arctangent; the angle is brought into the range from 0 up.
  EXPECT_NEAR(MathUtils::GetAngleFromVectorFloat({0, -1, 0}), 270, 1e-4);
  const glm::vec2 turned = MathUtils::RotateAround({1, 1}, {2, 1}, 90);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.y, 1, 1e-6);
}

TEST_F(UtilitiesTest, RandomRangesIncludeWhatTheySayEvenAtTheIntegerEnds) {
  std::set<int> inclusive, exclusive;
  for (int i = 0; i < 300; ++i) {
    inclusive.insert(RandomUtils::RandomInt(1, 3));
    // The upper bound is left out here, so 3 never appears, while RandomInt includes it.
    exclusive.insert(RandomUtils::UniqueRandomInt(1, 3));
  }
  EXPECT_EQ(inclusive, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(exclusive, (std::set<int>{1, 2}));
  // Including the upper bound by adding one to it would overflow at the largest int.
  EXPECT_EQ(RandomUtils::RandomInt(kMax, kMax), kMax);
  bool sawMax = false;
  for (int i = 0; i < 300; ++i) sawMax |= RandomUtils::RandomInt(kMax - 1, kMax) == kMax;
  EXPECT_TRUE(sawMax);
  // The span of all ints is 2^32 values, more than an int can count.
  const int wide = RandomUtils::RandomInt(kMin, kMax);
  EXPECT_GE(wide, kMin);
  EXPECT_EQ(RandomUtils::RandomSystem(kMax, kMax), kMax);
  RandomUtils::InitSeed(7);
  const int first = RandomUtils::RandomSystem(0, 1000);
  // Seeding again with the same number must repeat the same first draw.
  RandomUtils::InitSeed(7);
  EXPECT_EQ(RandomUtils::RandomSystem(0, 1000), first);
  std::vector<int> list = {0, 1, 2, 3};
  // A range from 2 to 2 holds nothing to shuffle. With -1 as the end, the entries before index 2
  // still keep their places.
  RandomUtils::RandomRange(list, 2, 2);
  EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3}));
  RandomUtils::RandomRange(list, 2, -1);
  EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 2), (std::vector<int>{0, 1}));
  // Sphere points lie on the surface, at exactly the radius; circle points may lie anywhere inside
  // it. The tolerances allow for rounding.
  EXPECT_NEAR(glm::length(RandomUtils::RandomUnitSphere(2)), 2, 1e-4);
  EXPECT_LE(glm::length(RandomUtils::RandomUnitCircle(1)), 1.0001f);
}

TEST(StringUtils, CellsNumbersAndTexts) {
  // These conversions report failures on standard output, not in the log, so the output is
  // captured around both calls.
  testing::internal::CaptureStdout();
  // Commas part the cells, and the digits within a cell join into one number, so "a1b2" gives 12.
  // Each empty cell gives an empty list and one console message.
  EXPECT_EQ(StringUtils::GetNumbersFromString("a1b2,c3,,"),
            (std::vector<std::vector<int>>{{12}, {3}, {}, {}}));
  EXPECT_EQ(StringUtils::GetNumbersFromString("99999999999"), (std::vector<std::vector<int>>{{}}));
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(console,
            "Cannot convert '' to integer.\nCannot convert '' to integer.\n"
            "Cannot convert '99999999999' to integer.\n");
  EXPECT_EQ(StringUtils::Split("a--b----c", "--"), (std::vector<std::string>{"a", "b", "", "c"}));
  tests::LogCapture log;
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  EXPECT_EQ(StringUtils::ConvertExcelToInt("2.5"), 2);
  EXPECT_EQ(StringUtils::ConvertExcelToInt("3.5"), 4);
  EXPECT_EQ(StringUtils::ConvertExcelToInt("-2.5"), -2);
  // -999 marks a failed conversion here, where the function of the same name in Extensions gives
  // -1.
  EXPECT_EQ(StringUtils::ConvertExcelToInt("99999999999"), -999);
  EXPECT_FLOAT_EQ(StringUtils::ConvertExcelToFloat("$1.25"), 1.25f);
  EXPECT_EQ(StringUtils::ConvertExcelToFloat("n/a"), -999);
  EXPECT_EQ(StringUtils::NumericToCurrency(99999), "99999");
  // Shortening starts at 100000; one less is still written out in full.
  EXPECT_EQ(StringUtils::NumericToCurrency(100000), "100K");
  EXPECT_EQ(StringUtils::NumericToCurrency(1500000), "1.5M");
  EXPECT_EQ(StringUtils::NumericToCurrency(1e9f), "1B");
  EXPECT_EQ(StringUtils::NumericToCurrency(1234567.9f), "1.234568M") << "seven significant digits";
  EXPECT_EQ(StringUtils::ShortenString("hello", 5), "hello");
  // The limit counts only the kept characters, so the result with its dots is longer than the
  // limit.
  EXPECT_EQ(StringUtils::ShortenString("hello", 3), "hel...");
}

TEST(Utilities, DigestsAndListComparisons) {
  tests::LogCapture log;
  EXPECT_EQ(Utilities::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  // The two bytes are one non-ASCII character in UTF-8, and it is hashed as a single question
  // mark.
  EXPECT_EQ(Utilities::CalculateMD5Hash("\xc3\xa9"), Utilities::CalculateMD5Hash("?"));
  EXPECT_TRUE(log.Contains("CalculateMD5Hashd41d8cd98f00b204e9800998ecf8427e"));
  // The lists are compared regardless of order, and matched entries are removed from both. The
  // leftovers fit a walk from the end of the first list that stops at the first entry without a
  // partner: {1, 2} against {2, 3} drops the 2 and stops at 1, while {1, 2} against {1, 3} stops
  // at 2 with nothing removed.
  const struct {
    std::vector<int> a, b;
    bool same;
    std::vector<int> leftA, leftB;
  } cases[] = {{{1, 2, 2}, {2, 1, 2}, true, {}, {}},
               {{1, 2}, {2, 3}, false, {1}, {3}},
               {{1, 2}, {1, 3}, false, {1, 2}, {1, 3}},
               {{}, {}, true, {}, {}}};
  // Taken by value, since the comparison edits the lists it is given and the table is const.
  for (auto c : cases) {
    EXPECT_EQ(Utilities::CompareLists(c.a, c.b), c.same);
    EXPECT_EQ(c.a, c.leftA);
    EXPECT_EQ(c.b, c.leftB);
  }
  EXPECT_EQ(Utilities::CharToLower('Q'), 'q');
  // '[' follows 'Z' directly in ASCII, so it catches a range check that is one too wide.
  EXPECT_EQ(Utilities::CharToLower('['), '[');
  // The extra parentheses keep the comma in the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((Utilities::Map<int, int>({1, 2}, [](const int& v) { return v * 10; })),
            (std::vector<int>{10, 20}));
}

}  // namespace
