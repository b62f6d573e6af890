// A damaged prefs.db and absurd stored values, under the running game: a clear log line, no crash, the game
// plays on, and what could still be read is kept.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "game/data/game_data.h"
#include "sdk/config/keys.h"
#include "tests/game/game_fixture.h"
#include "tests/robustness/damage.h"
#include "tests/support/log_capture.h"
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
  // A fatal failure here leaves only this helper; the calling test goes on with its next line.
  ASSERT_TRUE(run.game());
  run.game()->ReplayGame();
  run.Run(1);
  ASSERT_TRUE(run.game());
  EXPECT_FALSE(run.game()->listCarOnArea.empty()) << "a board is laid out";
}

// A prefs.db written by the store itself, holding one value of each kind.
std::string GoodPrefsFile(const TempFolder& folder) {
  {
    // The store lives only within this block, so it is gone before its file is read as raw bytes.
    engine::Prefs prefs(folder.path());
    prefs.SetInt("CoinData", 1234);
    prefs.SetFloat("TimeRaceRanking", 99.5f);
    prefs.SetString("cf_other_games", "[]");
    // Filler rows make the file large enough for cuts and flips to land in different parts of it.
    for (int i = 0; i < 50; ++i) prefs.SetInt("filler_" + std::to_string(i), i);
    EXPECT_TRUE(prefs.Save());
  }
  return ReadBytes(folder.path() / "prefs.db");
}

// Each damaged file is opened under a running game. It must either be reported or read back whole,
// must never yield a wrong coin count, and must take a new save that a second store can read.
TEST(DamagedPrefs, ATruncatedOrBitFlippedFileIsLoggedAndTheGamePlaysOn) {
  TempFolder source;
  const std::string good = GoodPrefsFile(source);
  // The size keeps the cuts meaningful: a file of 1001 bytes cut at 0.1 still holds 100.
  ASSERT_GT(good.size(), 1000u);
  struct Case {
    std::string what;
    std::string bytes;
  };
  std::vector<Case> cases = {{"empty", ""}, {"one byte", good.substr(0, 1)}};
  for (double f : {0.1, 0.5, 0.9, 0.99}) cases.push_back({"cut at " + std::to_string(f), Truncated(good, f)});
  // The damage grows with the seed, from 5 flips at seed 1 to 33 at seed 8. The seeds are fixed,
  // so a failing case comes out the same on the next run.
  for (uint32_t seed = 1; seed <= 8; ++seed)
    cases.push_back({"flips, seed " + std::to_string(seed), BitFlipped(good, seed, 1 + int(seed) * 4)});
  cases.push_back({"garbage", BitFlipped(std::string(4096, 'x'), 7, 300)});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The game has to exist before the damaged store is opened: its log records what the opening
    // reports, and a store made later than the game's own takes over as the current one.
    GameRun run;
    TempFolder data;
    WriteBytes(data.path() / "prefs.db", c.bytes);
    engine::Prefs damaged(data.path());  // the newest store is the current one
    const bool logged = run.t.log().Contains("Preferences:");
    // 99.5 has an exact binary form, so comparing floats with == is sound here.
    const bool intact = damaged.GetInt("CoinData") == 1234 && damaged.GetFloat("TimeRaceRanking") == 99.5f;
    EXPECT_TRUE(logged || intact) << "either the damage is reported or the values read back whole";
    // Losing the key is acceptable, since damage may cost a row. A key that is still there must
    // hold the stored number.
    if (damaged.HasKey("CoinData")) {
      EXPECT_EQ(damaged.GetInt("CoinData"), 1234) << "no wrong value read";
    }
    PlayOn(run);
    damaged.SetInt("CoinData", 7);
    EXPECT_TRUE(damaged.Save()) << "the damaged file is replaced by a good one";
    // A second store on the same folder proves that the value reached the file and not just the
    // memory of the first.
    engine::Prefs reread(data.path());
    EXPECT_EQ(reread.GetInt("CoinData"), 7);
  }
}

namespace fs = std::filesystem;

// Ends the test process when a start hangs (SQLite waiting for ever on a FIFO), so that a hang fails.
class Deadline {
 public:
  // When the time runs out, SIGALRM's default action ends the whole process. A process has a
  // single alarm, so a second Deadline alive at the same time would replace the first one's.
  explicit Deadline(unsigned seconds) { alarm(seconds); }
  // Cancels the pending alarm, so that later tests do not run under it.
  ~Deadline() { alarm(0); }
  // A copy's destructor would cancel the alarm while the original still relies on it.
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
};

// The lines of the log: an entry that holds several lines counts for each.
size_t LineCount(const LogCapture& log) {
  size_t count = 0;
  for (const std::string& entry : log.lines()) {
    std::istringstream lines(entry);
    // An entry "a\nb" counts 2, a line break at the end adds nothing, and an empty entry counts 0.
    for (std::string line; std::getline(lines, line);) ++count;
  }
  return count;
}

void Sql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // Not fatal, so a failed statement still reaches the close below, and the error text is read
  // while the connection is open.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The store of a folder as the player left it: CoinData 1234 over a few pages, and its good copy, made by a
// start that read it whole.
void StoreWithGoodCopy(const fs::path& folder) {
  {
    // There is no explicit save: the values must be in the file by the end of this block, for the
    // next start to find and copy.
    engine::Prefs prefs(folder);
    prefs.SetInt("CoinData", 1234);
    for (int i = 0; i < 200; ++i) prefs.SetString("filler_" + std::to_string(i), std::string(40, 'f'));
  }
  engine::Prefs reread(folder);
  ASSERT_TRUE(fs::exists(folder / "prefs.backup.db"));
}

// CoinData as the good copy holds it, read through a folder of its own.
int32_t CoinsInGoodCopy(const fs::path& folder) {
  // A separate folder keeps this look at the copy from changing the folder under test. The file is
  // renamed because a store opens prefs.db, and the default of -1 tells a missing value from a
  // stored one.
  TempFolder copy;
  fs::copy_file(folder / "prefs.backup.db", copy.path() / "prefs.db");
  return engine::Prefs(copy.path()).GetInt("CoinData", -1);
}

// mkfifo fails when the name is already taken, so whatever stood there has to be removed first.
void MakeFifo(const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }

void RemoveStore(const fs::path& folder) {
  // SQLite's side files go too, or an old log could be taken for part of whatever is put at
  // prefs.db next. Removing a file that is not there is no error.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(folder / (std::string("prefs.db") + suffix));
}

// Each case starts from a store with a good copy, spoils it and opens it twice: the first start
// must recover 1234 with one log line, the second must read the newly stored 1235 without one.
TEST(DamagedPrefs, WhatStandsInPlaceOfTheStoreGivesWayToTheGoodCopyInOneLine) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder)> put;
    bool setAside;  // false: the store reads as it is
  };
  // Puts something at prefs.db once the store is gone.
  const auto instead = [](const std::function<void(const fs::path& file)>& put) {
    // The inner function is captured by value because the returned one outlives the argument it
    // was made from.
    return [put](const fs::path& folder) {
      RemoveStore(folder);
      put(folder / "prefs.db");
    };
  };
  // The first six cases take prefs.db away or put something else there; the last two leave it and
  // add a FIFO beside it or a bad row inside it. The folder is not empty, so a plain remove cannot
  // clear it, and the looping link names itself as its target.
  const std::vector<Case> cases = {
      {.what = "nothing", .put = RemoveStore, .setAside = false},
      {.what = "a folder",
       .put = instead([](const fs::path& file) { fs::create_directories(file / "inside"); }),
       .setAside = true},
      {.what = "a link round in a loop",
       .put = instead([](const fs::path& file) { fs::create_symlink(file.filename(), file); }),
       .setAside = true},
      {.what = "a link that leads nowhere",
       .put = instead([](const fs::path& file) { fs::create_symlink("gone.db", file); }),
       .setAside = true},
      {.what = "a link to /dev/zero",
       .put = instead([](const fs::path& file) { fs::create_symlink("/dev/zero", file); }),
       .setAside = true},
      {.what = "a FIFO", .put = instead(MakeFifo), .setAside = true},
      {.what = "a FIFO beside the store as its log",
       .put = [](const fs::path& folder) { MakeFifo(folder / "prefs.db-wal"); },
       .setAside = true},
      {.what = "a row without a key",
       .put = [](const fs::path& folder) { Sql(folder / "prefs.db", "INSERT INTO prefs VALUES(NULL, 5)"); },
       .setAside = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder data;
    StoreWithGoodCopy(data.path());
    c.put(data.path());
    {
      // The capture begins after the damage is done, so only this start's lines are counted. The
      // deadline is declared before the store and destroyed after it, so it covers both opening
      // and closing.
      LogCapture log;
      const Deadline deadline(20);
      engine::Prefs prefs(data.path());
      EXPECT_EQ(prefs.GetInt("CoinData", -1), 1234) << "the progress is kept";
      // No line would mean a silent recovery, and more than one a noisy one; both fail.
      EXPECT_EQ(LineCount(log), 1u) << "one line: " << (log.lines().empty() ? "" : log.lines()[0]);
      // symlink_status looks at the link itself. Following it would report a link that leads
      // nowhere as absent even when it had been set aside.
      EXPECT_EQ(fs::exists(fs::symlink_status(data.path() / "prefs.damaged.db")), c.setAside);
      // This opens another store, so it comes after the line count.
      EXPECT_EQ(CoinsInGoodCopy(data.path()), 1234) << "the good copy is whole";
      // A new number tells the two sources apart: the next start can read 1235 only if the
      // repaired store kept it, while 1234 would be the old progress again.
      prefs.SetInt("CoinData", 1235);
    }
    LogCapture log;
    EXPECT_EQ(engine::Prefs(data.path()).GetInt("CoinData", -1), 1235) << "the store is whole again";
    // The good copy has moved on as well, from 1234 to 1235, through the start on the line above.
    EXPECT_EQ(CoinsInGoodCopy(data.path()), 1235);
    // The streamed text is evaluated only when the check fails, and then the log holds at least
    // one entry, so the index is valid.
    EXPECT_FALSE(log.Contains("Preferences:")) << log.lines()[0];
  }
}

TEST(DamagedPrefs, ADamagedGoodCopyIsMadeAgainByTheNextStartThatReadsTheStoreWhole) {
  TempFolder data;
  StoreWithGoodCopy(data.path());
  // Only the copy is spoiled; the store beside it still reads whole, so the next start has nothing
  // to report.
  WriteBytes(data.path() / "prefs.backup.db", std::string(5000, 'x'));
  {
    LogCapture log;
    EXPECT_EQ(engine::Prefs(data.path()).GetInt("CoinData", -1), 1234);
    EXPECT_FALSE(log.Contains("Preferences:")) << log.lines()[0];
  }
  EXPECT_EQ(CoinsInGoodCopy(data.path()), 1234);
  // With the store itself now unreadable, the remade copy is the only place 1234 can come from.
  WriteBytes(data.path() / "prefs.db", "not a store");
  EXPECT_EQ(engine::Prefs(data.path()).GetInt("CoinData", -1), 1234) << "restored from the copy made again";
}

TEST(DamagedPrefs, EveryKeyWithAWrongTypeOrAnAbsurdValueLeavesTheGamePlaying) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Value {
    const char* what;
    std::function<void(engine::Prefs&, const std::string&)> set;
  };
  // Each value is written under every key, whatever type the game reads there. The huge one does
  // not fit in 32 bits, and the most negative one has no positive counterpart in an int32_t.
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
    // The values arrive after the game has started, so the first round of play meets them in
    // mid-run, and the reload below meets them while the scene is being set up.
    for (const std::string& key : kKeys) v.set(prefs, key);
    PlayOn(run);
    run.t.engine().scenes().LoadScene("Game");  // the scene built afresh over the absurd values
    run.Run(1);
    PlayOn(run);
  }
}

}  // namespace
}  // namespace tests
