/*
 * Damages the stored preferences or blocks writing to them, and checks what Prefs saves, restores
 * and logs. The tests change prefs.db as raw bytes, then look at the values read back, at the file
 * on disk and at the copies set aside beside it. Most damage is done while no Prefs is open; one
 * test does it under a live one, whose values in memory then fill the new file.
 */
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "tests/engine/platform/prefs_fixture.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

using Bytes = std::vector<char>;

// Stream buffer iterators copy every byte, whitespace included. A file that cannot be opened gives
// an empty vector.
Bytes ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file on return.
void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// SQLite keeps its page size in bytes 16 and 17 of the header, high byte first: 0x10 0x00 gives
// 4096, and 1 stands for 65536. The casts keep a byte above 127 from turning negative. Needs at
// least 18 bytes.
size_t PageSize(const Bytes& db) {
  const size_t size = (static_cast<unsigned char>(db[16]) << 8) | static_cast<unsigned char>(db[17]);
  return size == 1 ? 65536 : size;
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
  };
  // The offset PageSize(db) is the first byte of the second page, which tells what kind of page it
  // is.
  const Damage damages[] = {
      {"cut to half its size", [](Bytes& db) { db.resize(db.size() / 2); }},
      {"cut to nothing", [](Bytes& db) { db.clear(); }},
      {"a bit flipped in the header", [](Bytes& db) { db[0] ^= 0x01; }},
      {"a bit flipped in the table's page type", [](Bytes& db) { db[PageSize(db)] ^= 0x40; }},
      {"a bit flipped in a stored key",
       [](Bytes& db) {
         const std::string key = "CoinData";
         // Starts past the first page, so the match is in the stored rows. Flipping 0x02 turns the
         // C into an A, and the key reads "AoinData" in a page that is otherwise well formed.
         auto at =
             std::search(db.begin() + static_cast<long>(PageSize(db)), db.end(), key.begin(), key.end());
         ASSERT_NE(at, db.end());
         *at ^= 0x02;
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Clears the good and damaged copies of the round before, which would otherwise decide this
    // one.
    std::filesystem::remove_all(folder);
    { Prefs(folder).SetInt("CoinData", 5); }
    { Prefs(folder).SetInt("CoinData", 7); }  // opened whole: its good copy holds 5
    Bytes db = ReadBytes(file());
    damage.apply(db);
    WriteBytes(file(), db);

    tests::LogCapture log;
    {
      Prefs recovered(folder);
      // The good copy was taken when the second Prefs opened, before it wrote 7, so recovery goes
      // back to 5.
      EXPECT_EQ(recovered.GetInt("CoinData", -1), 5);
      EXPECT_TRUE(log.Contains("is damaged")) << (log.lines().empty() ? "" : log.lines()[0]);
      ASSERT_EQ(log.lines().size(), 1u) << "one fault, one line";
      EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos) << log.lines()[0];
      EXPECT_EQ(ReadBytes(folder / "prefs.damaged.db"), db);  // kept as it was found
      recovered.SetInt("CoinData", 9);
    }
    EXPECT_EQ(Prefs(folder).GetInt("CoinData", -1), 9);  // the new file is whole
  }
}

TEST_F(PrefsTest, WithoutAGoodCopyADamagedStoreStartsEmptyAndEachDamagedFileIsKept) {
  tests::LogCapture log;
  WriteBytes(file(), Bytes(5000, 'x'));
  {
    Prefs prefs(folder);
    EXPECT_FALSE(prefs.HasKey("CoinData"));
    prefs.SetInt("CoinData", 1);
  }
  // The store opened above may have left a good copy, and this part needs there to be none.
  std::filesystem::remove(folder / "prefs.backup.db");
  WriteBytes(file(), Bytes(5000, 'y'));
  EXPECT_FALSE(Prefs(folder).HasKey("CoinData"));
  EXPECT_EQ(ReadBytes(folder / "prefs.damaged.db"), Bytes(5000, 'x'));
  // The name is already taken by the first damaged file, so the second gets a number instead of
  // replacing it.
  EXPECT_EQ(ReadBytes(folder / "prefs.damaged-2.db"), Bytes(5000, 'y'));
  EXPECT_EQ(log.Count("is damaged"), 2u);
}

TEST_F(PrefsTest, AFlushThatFindsTheFileDamagedSetsItAsideAndWritesEveryKeyAnew) {
  tests::LogCapture log;
  Prefs prefs(folder);
  prefs.SetInt("CoinData", 5);
  prefs.SetString("nv_remove_ad", "1");
  ASSERT_TRUE(prefs.Save());
  Bytes db = ReadBytes(file());
  db.resize(db.size() / 2);
  WriteBytes(file(), db);

  prefs.SetInt("CoinData", 6);
  EXPECT_TRUE(prefs.Save());
  EXPECT_TRUE(log.Contains("is damaged"));
  EXPECT_EQ(ReadBytes(folder / "prefs.damaged.db"), db);
  EXPECT_EQ(OnDisk("CoinData"), "integer 6");
  // This key had not changed since the first save. It is back because the new file is written from
  // everything in memory, not just from the changes.
  EXPECT_EQ(OnDisk("nv_remove_ad"), "text 1");
}

// Takes away the right to write in the folder: read-only modes, and, for root, whom modes do not stop, a
// user id without rights.
class NoWriting {
 public:
  explicit NoWriting(const std::filesystem::path& folder) : folder_(folder) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(folder)) {
      fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::remove);
    }
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    // Comes after the mode changes, which the new user id would have no right to make.
    if (geteuid() == 0) {
      EXPECT_EQ(seteuid(65534), 0);
    }
  }
  ~NoWriting() {
    namespace fs = std::filesystem;
    // Asks for the real user id, since the effective one is 65534 by now. Root has to be regained
    // before the modes can be put back.
    if (getuid() == 0) {
      EXPECT_EQ(seteuid(0), 0);
    }
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
    for (const auto& entry : fs::directory_iterator(folder_)) {
      fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    }
  }

 private:
  std::filesystem::path folder_;
};

TEST_F(PrefsTest, AFlushThatFailsStaysPendingAndSucceedsLater) {
  tests::LogCapture log;
  Prefs prefs(folder);
  prefs.SetInt("CoinData", 1);
  ASSERT_TRUE(prefs.Save());
  prefs.SetInt("CoinData", 2);
  prefs.SetString("nv_remove_ad", "1");
  {
    NoWriting readOnly(folder);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(prefs.hasUnsavedChanges());
    prefs.Tick(5.0);  // tried again five seconds on, and failing again
    EXPECT_TRUE(prefs.hasUnsavedChanges());
    EXPECT_EQ(log.Count("Preferences not saved"), 1u) << "a fault that lasts is told once";
  }
  EXPECT_EQ(OnDisk("CoinData"), "integer 1");
  // The last failure was at 5.0, so this is four seconds on and the next try is due at 10.0.
  prefs.Tick(9.0);
  EXPECT_TRUE(prefs.hasUnsavedChanges());  // the retry waits five seconds after the last failure
  prefs.Tick(10.0);
  EXPECT_FALSE(prefs.hasUnsavedChanges());
  EXPECT_EQ(log.Count("Preferences written to"), 1u) << "and so is its end";
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(OnDisk("CoinData"), "integer 2");
  EXPECT_EQ(OnDisk("nv_remove_ad"), "text 1");
}

}  // namespace
}  // namespace engine
