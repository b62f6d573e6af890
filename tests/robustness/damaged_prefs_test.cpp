// A damaged prefs.db and absurd stored values, under the running game: a clear log line, no crash, the game
// plays on, and what could still be read is kept.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/data/game_data.h"
#include "sdk/config/keys.h"
#include "tests/game/game_fixture.h"
#include "tests/robustness/damage.h"
#include "tests/support/temp_folder.h"

namespace tests {
namespace {

// Every preferences key the game and the SDK read.
const std::vector<std::string> kKeys = {"level_total",
                                        "Music",
                                        "Vibration",
                                        "IsClickRate",
                                        "IsRestorePurchase",
                                        "CoinData",
                                        "NoAdDiscountShown",
                                        "RankingPopupShown",
                                        "SupperGoldPopupShown",
                                        "ParkingSpacePopupShown",
                                        "RatingPopupShown",
                                        "RatingPopupShown1",
                                        "InterstitialShown",
                                        "TimeRaceRanking",
                                        "ticketsPlayer",
                                        "IsRaceActive",
                                        "RemoveAdsForever",
                                        "TimeDiscountRemoveAdsForever",
                                        "SuperGold",
                                        "TimeDiscountSuperGold",
                                        "UnlockParkingSpace",
                                        "TimeDiscountParkingSpace",
                                        "RemoveAds7Days",
                                        "IsRemoveAdsInter",
                                        "CountPlayerStep",
                                        "cf_other_games",
                                        std::string(Nerav::Keys::Prefs::RemoveAdPack),
                                        std::string(Nerav::Keys::Prefs::UserPropFirstOpenVersion),
                                        std::string(Nerav::Keys::Prefs::UserPropFirstOpenDate),
                                        std::string(Nerav::Keys::Prefs::UserPropAdInterstitial),
                                        std::string(Nerav::Keys::Prefs::UserPropAdReward),
                                        std::string(Nerav::Keys::Prefs::UserPropAdTotal)};

// Plays a level's worth of frames and a replay: the game must come through both.
void PlayOn(GameRun& run) {
  run.Run(1);
  ASSERT_TRUE(run.game());
  run.game()->ReplayGame();
  run.Run(1);
  ASSERT_TRUE(run.game());
  EXPECT_FALSE(run.game()->listCarOnArea.empty()) << "a board is laid out";
}

// A prefs.db written by the store itself, holding one value of each kind.
std::string GoodPrefsFile(const TempFolder& folder) {
  {
    engine::Prefs prefs(folder.path());
    prefs.SetInt("CoinData", 1234);
    prefs.SetFloat("TimeRaceRanking", 99.5f);
    prefs.SetString("cf_other_games", "[]");
    for (int i = 0; i < 50; ++i) prefs.SetInt("filler_" + std::to_string(i), i);
    EXPECT_TRUE(prefs.Save());
  }
  return ReadBytes(folder.path() / "prefs.db");
}

TEST(DamagedPrefs, ATruncatedOrBitFlippedFileIsLoggedAndTheGamePlaysOn) {
  TempFolder source;
  const std::string good = GoodPrefsFile(source);
  ASSERT_GT(good.size(), 1000u);
  struct Case {
    std::string what;
    std::string bytes;
  };
  std::vector<Case> cases = {{"empty", ""}, {"one byte", good.substr(0, 1)}};
  for (double f : {0.1, 0.5, 0.9, 0.99}) cases.push_back({"cut at " + std::to_string(f), Truncated(good, f)});
  for (uint32_t seed = 1; seed <= 8; ++seed)
    cases.push_back({"flips, seed " + std::to_string(seed), BitFlipped(good, seed, 1 + int(seed) * 4)});
  cases.push_back({"garbage", BitFlipped(std::string(4096, 'x'), 7, 300)});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun run;
    TempFolder data;
    WriteBytes(data.path() / "prefs.db", c.bytes);
    engine::Prefs damaged(data.path());  // the newest store is the current one
    const bool logged = run.t.log().Contains("Preferences:");
    const bool intact = damaged.GetInt("CoinData") == 1234 && damaged.GetFloat("TimeRaceRanking") == 99.5f;
    EXPECT_TRUE(logged || intact) << "either the damage is reported or the values read back whole";
    if (damaged.HasKey("CoinData")) {
      EXPECT_EQ(damaged.GetInt("CoinData"), 1234) << "no wrong value read";
    }
    PlayOn(run);
    damaged.SetInt("CoinData", 7);
    EXPECT_TRUE(damaged.Save()) << "the damaged file is replaced by a good one";
    engine::Prefs reread(data.path());
    EXPECT_EQ(reread.GetInt("CoinData"), 7);
  }
}

TEST(DamagedPrefs, EveryKeyWithAWrongTypeOrAnAbsurdValueLeavesTheGamePlaying) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Value {
    const char* what;
    std::function<void(engine::Prefs&, const std::string&)> set;
  };
  const std::vector<Value> values = {
      {"text", [](engine::Prefs& p, const std::string& k) { p.SetString(k, "not a number"); }},
      {"NaN text", [](engine::Prefs& p, const std::string& k) { p.SetString(k, "NaN"); }},
      {"real NaN", [nan](engine::Prefs& p, const std::string& k) { p.SetFloat(k, float(nan)); }},
      {"infinite", [](engine::Prefs& p, const std::string& k) { p.SetFloat(k, INFINITY); }},
      {"negative", [](engine::Prefs& p, const std::string& k) { p.SetInt(k, -1000000); }},
      {"huge",
       [](engine::Prefs& p, const std::string& k) { p.SetInt64(k, std::numeric_limits<int64_t>::max()); }},
      {"most negative", [](engine::Prefs& p, const std::string& k) { p.SetInt(k, INT32_MIN); }},
      {"long text", [](engine::Prefs& p, const std::string& k) { p.SetString(k, std::string(100000, '{')); }},
  };
  for (const Value& v : values) {
    SCOPED_TRACE(v.what);
    GameRun run;
    auto& prefs = run.t.engine().prefs();
    for (const std::string& key : kKeys) v.set(prefs, key);
    PlayOn(run);
    run.t.engine().scenes().LoadScene("Game");  // the scene built afresh over the absurd values
    run.Run(1);
    PlayOn(run);
  }
}

}  // namespace
}  // namespace tests
