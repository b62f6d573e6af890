/*
 * Runs the typed preference getters and setters over an in-memory store, so a test can check the
 * value read back as well as the raw text and the number of flushes. Booleans and integers are
 * plain entries that wait for a later flush, while vectors, colours, rotations and lists become
 * JSON text and flush at once.
 */
#include "framework/save/player_prefs_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/log_capture.h"

namespace {

// The jump to 4 makes Angry's number differ from its position in the list, so a round trip cannot
// succeed by mixing up the two.
ENGINE_ENUM(Mood, int32_t, Calm, Happy = 4, Angry)

struct FakePlayer {
  std::string name;
  int tickets = 0;
  float speed = 0;
  void Describe(engine::Fields& f) { f("name", name)("tickets", tickets)("speed", speed); }
  friend bool operator==(const FakePlayer&, const FakePlayer&) = default;
};

struct PrefsTest : ::testing::Test {
  tests::LogCapture log;
  // Must be declared before prefs, which is bound to it on construction.
  Zorv::MemoryPrefs store;
  Zorv::PlayerPrefsSystem prefs{store};
};

TEST_F(PrefsTest, BooleansAreOneAndZeroAndOnlyOneReadsAsTrue) {
  prefs.SetBool("k", true);
  EXPECT_EQ(prefs.GetInt("k"), 1);
  // The key exists, so the default of true is not consulted, and 2 is not 1, so the answer is
  // false.
  prefs.SetInt("k", 2);
  EXPECT_FALSE(prefs.GetBool("k", true));
  EXPECT_TRUE(prefs.GetBool("missing", true));
  EXPECT_FALSE(prefs.GetBool("missing"));
  EXPECT_EQ(store.saveCount(), 0) << "plain writes wait for the store's own flush";
}

TEST_F(PrefsTest, MissingVectorsColoursAndRotationsReadAsTheirDefaults) {
  EXPECT_EQ(prefs.GetColor("c"), engine::Color::Clear());
  // glm::quat takes w first, so this is the identity rotation and not a zero quaternion.
  EXPECT_EQ(prefs.GetQuaternion("q"), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(prefs.GetVector3("v", {1, 2, 3}), glm::vec3(1, 2, 3));
  prefs.SetInt("v", 5);
  prefs.SetVector2("v", {0.1f, -7.25f});
  EXPECT_EQ(prefs.GetVector2("v"), glm::vec2(0.1f, -7.25f)) << "the vector replaced the integer";
  prefs.SetColor("c", {0.3f, 0.6f, 0.9f, 0.5f});
  EXPECT_EQ(prefs.GetColor("c"), (engine::Color{0.3f, 0.6f, 0.9f, 0.5f}));
  prefs.SetQuaternion("q", glm::quat(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(prefs.GetQuaternion("q"), glm::quat(0.5f, 0.5f, 0.5f, 0.5f));
  // The vector, the colour and the rotation make three; the SetInt on "v" adds nothing.
  EXPECT_EQ(store.saveCount(), 3) << "every JSON write flushes";
}

TEST_F(PrefsTest, ListsRoundTripInOrderUnderTheOneMemberList) {
  const std::vector<FakePlayer> players = {{"Ann", 3, 1.5f}, {"Bob", 0, 2}, {"Cy", 9, 0.25f}};
  EXPECT_TRUE(prefs.GetList<FakePlayer>("FakePlayers", {}).empty());
  prefs.SetList("FakePlayers", players);
  EXPECT_EQ(prefs.GetList<FakePlayer>("FakePlayers"), players);
  const std::string text = store.GetString("FakePlayers", "");
  EXPECT_EQ(text.substr(0, 11), "{\n  \"list\":") << "pretty JSON whose one member is list";
  EXPECT_TRUE(log.Contains("Pretty JSON String: {\n  \"list\""));
}

TEST_F(PrefsTest, DictionariesKeepTheirKeysAndOldTextKeysByTheValuesTextForm) {
  prefs.SetDictionary<int>("d", {{"a", 1}, {"b", 2}});
  EXPECT_EQ(prefs.GetDictionary<int>("d"), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  // This older form holds bare values without keys. Each key is made from the value's text, so 10
  // is found under "10".
  store.SetString("old", R"({"list":[10, 20]})");
  EXPECT_EQ(prefs.GetDictionary<int>("old"), (std::map<std::string, int>{{"10", 10}, {"20", 20}}));
  // Both values would claim the key "7", and the read throws instead of silently dropping one of
  // them.
  store.SetString("twice", R"({"list":[7, 7]})");
  EXPECT_THROW(prefs.GetDictionary<int>("twice"), std::runtime_error);
  EXPECT_TRUE(prefs.GetDictionary<int>("missing").empty());
}

TEST_F(PrefsTest, RecordsAndEnumerations) {
  EXPECT_FALSE(prefs.GetObject<FakePlayer>("p").has_value());
  prefs.SetObject("p", FakePlayer{"Ann", 3, 1.5f});
  // A null pointer is logged and writes nothing, so Ann's record must survive it.
  prefs.SetObject<FakePlayer>("p", nullptr);
  EXPECT_TRUE(log.Contains("Value is null!"));
  EXPECT_EQ(prefs.GetObject<FakePlayer>("p"), (FakePlayer{"Ann", 3, 1.5f}))
      << "the null write kept the value";
  prefs.Delete("p");
  EXPECT_EQ(prefs.GetObject("p", FakePlayer{"Def", 1, 0}), (FakePlayer{"Def", 1, 0}));
  EXPECT_EQ(prefs.GetEnum<Mood>("m"), Mood::Calm);
  prefs.SetEnum("m", Mood::Angry);
  EXPECT_EQ(prefs.GetEnum<Mood>("m"), Mood::Angry);
}

TEST_F(PrefsTest, TextThatDoesNotParseNamesTheKey) {
  store.SetString("bad", "{not json");
  try {
    prefs.GetObject<FakePlayer>("bad");
    // Reached only when nothing was thrown, which would otherwise let the test pass without
    // checking the message.
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("preference 'bad'"), std::string::npos) << e.what();
  }
}

}  // namespace
