// Damaged level files in a copy of the assets, and a data folder that cannot be written or is full: a clear
// log line, no crash, the game plays on, and what was stored before is kept.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "tests/game/game_fixture.h"
#include "tests/robustness/damage.h"
#include "tests/support/temp_folder.h"

namespace tests {
namespace {

// The game's assets with a folder of levels of its own: the other folders are links to the repository's.
class DamagedLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& entry : std::filesystem::directory_iterator(RepositoryAssets()))
      if (entry.path().filename() != "level")
        std::filesystem::create_directory_symlink(entry.path(), folder_.path() / entry.path().filename());
    std::filesystem::create_directories(levels());
  }
  std::filesystem::path levels() const { return folder_.path() / "level/NewLevels"; }
  static std::filesystem::path Shipped(int level) {
    return RepositoryAssets() / "level/NewLevels" / ("Level" + std::to_string(level) + ".json");
  }
  TempFolder folder_;
};

TEST_F(DamagedLevels, ATruncatedOrBitFlippedLevelIsLoggedOrPlayedAndTheGameGoesOn) {
  const std::string good = ReadBytes(Shipped(5));
  ASSERT_FALSE(good.empty());
  std::vector<std::pair<std::string, std::string>> cases;
  for (double f : {0.0, 0.05, 0.3, 0.5, 0.8, 0.999})
    cases.emplace_back("cut at " + std::to_string(f), Truncated(good, f));
  for (uint32_t seed = 1; seed <= 10; ++seed)
    cases.emplace_back("flips, seed " + std::to_string(seed), BitFlipped(good, seed, int(seed)));
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    WriteBytes(levels() / "Level5.json", bytes);
    std::filesystem::copy_file(Shipped(6), levels() / "Level6.json",
                               std::filesystem::copy_options::overwrite_existing);
    GameRun run({.level = 5, .assets = folder_.path()});
    ASSERT_TRUE(run.game());
    if (run.t.log().Contains("Level5")) {
      EXPECT_TRUE(run.t.log().Contains("level/NewLevels/Level5.json")) << "the log names the file";
    }
    EXPECT_FALSE(run.game()->listCarOnArea.empty()) << "a level is played";
    EXPECT_EQ(run.game()->LevelTotal(), 5) << "the level counter is untouched";
    run.Run(2);
    ASSERT_TRUE(run.game());
  }
}

// Runs the body with the effective user of nobody, so the root tests meet a folder they cannot write.
template <class F>
void AsNobody(F body) {
  ASSERT_EQ(seteuid(65534), 0);
  body();
  ASSERT_EQ(seteuid(0), 0);
}

TEST(DataFolder, ReadOnlyOrFullTheGamePlaysOnAndKeepsWhatWasStored) {
  struct Case {
    const char* what;
    bool readOnly;
    rlim_t fileSizeLimit;     // RLIM_INFINITY: no limit
    int32_t stored;           // CoinData before the run; 0: nothing stored yet
    const char* folder = "";  // the data folder's name within the temporary one
  };
  const std::vector<Case> cases = {
      {.what = "read-only", .readOnly = true, .fileSizeLimit = RLIM_INFINITY, .stored = 321},
      {.what = "read-only, in a folder whose name holds a URI's marks",
       .readOnly = true,
       .fileSizeLimit = RLIM_INFINITY,
       .stored = 321,
       .folder = "saves #1?%41"},
      {.what = "full", .readOnly = false, .fileSizeLimit = 0, .stored = 321},
      {.what = "full before anything was stored", .readOnly = false, .fileSizeLimit = 0, .stored = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temporary;
    std::filesystem::permissions(temporary.path(), std::filesystem::perms::all);
    const std::filesystem::path folder = temporary.path() / c.folder;
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    if (c.stored != 0) {
      engine::Prefs before(folder);
      before.SetInt("CoinData", c.stored);
      ASSERT_TRUE(before.Save());
      // The user of the read-only run may read the file, as its owner could.
      std::filesystem::permissions(folder / "prefs.db", std::filesystem::perms::others_read,
                                   std::filesystem::perm_options::add);
    }
    // Group bits too: the test keeps root's groups, and a matching group outranks the bits for others.
    using std::filesystem::perms;
    if (c.readOnly)
      std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                               perms::group_exec | perms::others_read | perms::others_exec);
    GameRun run;
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    limited.rlim_cur = c.fileSizeLimit;
    setrlimit(RLIMIT_FSIZE, &limited);
    auto body = [&] {
      engine::Prefs prefs(folder);
      EXPECT_EQ(prefs.GetInt("CoinData"), c.stored) << "what was stored is read";
      run.Run(1);
      prefs.SetInt("CoinData", 400);
      EXPECT_FALSE(prefs.Save()) << "the failed write is reported";
      run.game()->ReplayGame();
      run.Run(1);
      ASSERT_TRUE(run.game());
      EXPECT_FALSE(run.game()->listCarOnArea.empty());
      EXPECT_EQ(prefs.GetInt("CoinData"), 400) << "the change stays pending in memory";
      EXPECT_TRUE(prefs.hasUnsavedChanges());
    };
    if (c.readOnly)
      AsNobody(body);
    else
      body();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previous);
    EXPECT_TRUE(run.t.log().Contains("Preferences not saved")) << "a clear line in the log";
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(engine::Prefs(folder).GetInt("CoinData"), c.stored) << "the old file is whole";
    EXPECT_FALSE(run.t.log().Contains("damaged")) << "no file cut short by the failed write is left behind";
  }
}

}  // namespace
}  // namespace tests
