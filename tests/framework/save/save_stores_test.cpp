/*
 * Exercises the two stores the save manager hands out, one for JSON text and one for binary
 * records, in the test engine's data folder. The tests put files there directly and read the raw
 * text back, so the format on disk is checked as well as the round trip. Most of them also read
 * the log, because the record store reports missing or unreadable files there and returns a
 * default.
 */
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/registry/game_configs.h"
#include "framework/save/atomic_file.h"
#include "framework/save/obfuscator.h"
#include "framework/save/save_manager.h"
#include "tests/framework/framework_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

struct Player {
  int Score = 0;
  std::string Name;
  void Describe(engine::Fields& f) { f("Score", Score)("Name", Name); }
  friend bool operator==(const Player&, const Player&) = default;
};

struct Stage {
  int Stars = 0;
  void Describe(engine::Fields& f) { f("Stars", Stars); }
};
// Holds a Stage both as a member and inside a list, which gives unknown members three depths to
// appear at.
struct Progress {
  int Coins = 0;
  Stage Current;
  std::vector<Stage> Done;
  void Describe(engine::Fields& f) { f("Coins", Coins)("Current", Current)("Done", Done); }
};

class SaveTest : public tests::FrameworkTest {
 protected:
  std::filesystem::path Data(const std::string& name) const { return t.dataFolder() / name; }
  std::string Text(const std::string& name) const {
    // The marker makes a missing file fail a text comparison visibly, where an empty optional
    // could not be compared as text.
    return Zorv::ReadWholeFile(Data(name)).value_or("<none>");
  }
  engine::Ref<SaveManager> save = Add<SaveManager>();
};

TEST_F(SaveTest, JsonSaveWritesTheWrappedValueAndLoadReadsOverFields) {
  save->Json().Save(Player{100, "Player 1"}, "Player");
  // Name comes before Score in the file although Describe lists Score first, so the order of
  // members in the text does not follow Describe.
  EXPECT_EQ(Text("Player.json"), R"({"value":{"Name":"Player 1","Score":100}})");
  EXPECT_TRUE(t.log().Contains(R"(SaveJson -> {"value":{"Name":"Player 1","Score":100}})"));
  // The file has no Name, so Load changes Score from 1 to 7 and leaves "kept" in place.
  Zorv::WriteFileAtomically(Data("Partial.json"), R"({"value":{"Score":7}})");
  Player p{1, "kept"};
  save->Json().Load(p, "Partial");
  EXPECT_EQ(p, (Player{7, "kept"}));
  // A bare number gets the same wrapper, so the text is a JSON object whatever is written.
  EXPECT_EQ(Zorv::Json::Write(5), R"({"value":5})");
  EXPECT_EQ(Zorv::Json::Read<int>(R"({"value":5})"), 5);
}

TEST_F(SaveTest, AComponentIsWrittenAsItsOwnFields) {
  engine::Ref<GameConfigs> configs = Add<GameConfigs>();
  configs->targetFrameRate = 30;
  save->Json().Save(*configs, "Configs");
  EXPECT_EQ(Text("Configs.json").substr(0, 22), R"({"languageCodeDefault")") << "no {\"value\": ...} wrapper";
  // Moving away from the saved 30 shows that Load really brings it back.
  configs->targetFrameRate = 60;
  save->Json().Load(*configs, "Configs");
  EXPECT_EQ(configs->targetFrameRate, 30);
}

TEST_F(SaveTest, JsonLoadOfAMissingFileCreatesItFromTheObject) {
  Player p{3, "new"};
  save->Json().Load(p, "Fresh");
  EXPECT_EQ(p, (Player{3, "new"}));
  EXPECT_EQ(Text("Fresh.json"), R"({"value":{"Name":"new","Score":3}})");
  save->Json().Delete("Fresh");
  // Deleting a file that is already gone must pass quietly.
  save->Json().Delete("Fresh");
  EXPECT_FALSE(std::filesystem::exists(Data("Fresh.json")));
}

TEST_F(SaveTest, MembersThatALaterVersionAddedArePassedOverAtEveryDepth) {
  // Gems, Bonus and Time are the members Progress and Stage do not describe: one at the top, one
  // in the nested record and one in a list element.
  const std::string later =
      R"({"value":{"Coins":5,"Gems":1,"Current":{"Stars":2,"Bonus":true},"Done":[{"Stars":1,"Time":9.5}]}})";
  const auto expectRead = [](const Progress& p, const char* store) {
    EXPECT_EQ(p.Coins, 5) << store;
    EXPECT_EQ(p.Current.Stars, 2) << store;
    // ASSERT leaves only this lambda, not the test, but that is enough to keep Done[0] from being
    // read on an empty list.
    ASSERT_EQ(p.Done.size(), 1u) << store;
    EXPECT_EQ(p.Done[0].Stars, 1) << store;
  };
  Zorv::WriteFileAtomically(Data("Later.json"), later);
  Progress fromJson;
  save->Json().Load(fromJson, "Later");
  expectRead(fromJson, "JSON file");
  // Record files are CBOR, so the same document is converted to put the same unknown members
  // before the record reader.
  Zorv::WriteFileAtomically(Data("later.dat"), nlohmann::json::to_cbor(nlohmann::json::parse(later)));
  expectRead(save->File().Load<Progress>("later.dat"), "record file");
  expectRead(Zorv::Json::Read<Progress>(later), "JSON text");
}

TEST_F(SaveTest, ScrambledFilesRoundTripAndRefuseDamage) {
  save->Json().Encrypt(Player{9, "secret"}, "Vault");
  EXPECT_EQ(Text("Vault.json").find("secret"), std::string::npos);
  Player back;
  save->Json().Decrypt(back, "Vault");
  EXPECT_EQ(back, (Player{9, "secret"}));
  // Plain text in place of scrambled text must make Decrypt throw, with the file named in the
  // message.
  Zorv::WriteFileAtomically(Data("Vault.json"), "not scrambled at all");
  try {
    save->Json().Decrypt(back, "Vault");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Vault.json"), std::string::npos) << e.what();
  }
}

TEST_F(SaveTest, JsonThatDoesNotFitNamesTheFile) {
  // The JSON is well formed; the error comes from text standing where an integer is described.
  Zorv::WriteFileAtomically(Data("Broken.json"), R"({"value":{"Score":"many"}})");
  Player p;
  try {
    save->Json().Load(p, "Broken");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos) << e.what();
  }
}

TEST(JsonSystem, AFileShippedWithTheAppIsPreferredForReadsAndWrites) {
  tests::TempFolder shipped, data;
  shipped.Write("Player.json", R"({"value":{"Score":5,"Name":"shipped"}})");
  data.Write("Player.json", R"({"value":{"Score":1,"Name":"data"}})");
  Zorv::JsonSystem json(engine::Folders{shipped.path(), data.path()});
  Player p;
  json.Load(p, "Player");
  EXPECT_EQ(p, (Player{5, "shipped"}));
  EXPECT_EQ(json.GetPath("Player"), shipped.path() / "Player.json");
  EXPECT_EQ(json.GetPath("Other"), data.path() / "Other.json");
}

TEST_F(SaveTest, SavedFilesListsOnlyJsonFilesOfAnExistingFolder) {
  // The folder does not exist yet, which gives an empty list and no exception.
  EXPECT_TRUE(save->Json().GetSavedFiles("slots").empty());
  std::filesystem::create_directories(Data("slots"));
  Zorv::WriteFileAtomically(Data("slots/a.json"), "{}");
  Zorv::WriteFileAtomically(Data("slots/b.txt"), "");
  EXPECT_EQ(save->Json().GetSavedFiles("slots"), (std::vector<std::string>{"a.json"}));
}

TEST_F(SaveTest, RecordFilesHoldOnlyTheLatestRecord) {
  save->File().SaveData("p.dat", Player{100, "a long name that takes room"});
  // The second record is shorter than the first, so any bytes left over from the longer one would
  // spoil the read.
  save->File().SaveData("p.dat", Player{1, "b"});
  EXPECT_EQ(save->File().Load<Player>("p.dat"), (Player{1, "b"}));
  EXPECT_TRUE(t.log().Contains("[Save File Success]: p.dat "));
  EXPECT_EQ(save->File().Load<Player>("missing.dat"), Player{});
  EXPECT_TRUE(t.log().Contains("[Load File Error]: missing.dat NOT found"));
  // These bytes do not form a readable record. Load logs the exception and returns a default
  // Player instead of passing the error on.
  Zorv::WriteFileAtomically(Data("junk.dat"), "\xff\xfe");
  EXPECT_EQ(save->File().Load<Player>("junk.dat"), Player{});
  EXPECT_TRUE(t.log().Contains("[Load File Exception]: junk.dat "));
  EXPECT_EQ(save->File().GetPath(""), t.dataFolder());
}

TEST_F(SaveTest, AReplacedFileIsNeverLeftHalfWritten) {
  save->File().WriteToFile("notes.txt", "old");
  // New text goes to the .partial name before it replaces the target, so a folder occupying that
  // name stops the write while notes.txt is still untouched.
  std::filesystem::create_directories(Data("notes.txt.partial"));  // the write cannot even begin
  EXPECT_THROW(save->File().WriteToFile("notes.txt", "new"), std::runtime_error);
  EXPECT_EQ(save->File().ReadFromFile("notes.txt"), "old");
}

TEST_F(SaveTest, ReadingWhatIsNoFileLogsFileNotFoundAndGivesNothing) {
  std::filesystem::create_directories(Data("Slot.json"));
  std::filesystem::create_directories(Data("folder"));
  for (const char* name : {"absent.txt", "", "folder"}) {
    // Cleared for each name, so the count of one below belongs to that name alone.
    t.log().Clear();
    EXPECT_EQ(save->File().ReadFromFile(name), std::nullopt) << '"' << name << '"';
    EXPECT_EQ(t.log().Count("File Not Found !"), 1u) << '"' << name << '"';
  }
  t.log().Clear();
  Player p{2, "kept"};
  // Slot.json exists as a folder, so Load does not create a file from the object as it does for a
  // missing one. Load and Decrypt each log one line, which makes the two counted below.
  save->Json().Load(p, "Slot");
  save->Json().Decrypt(p, "Slot");
  EXPECT_EQ(p, (Player{2, "kept"}));
  EXPECT_EQ(t.log().Count("File Not Found !"), 2u);
}

TEST_F(SaveTest, DeletionIsReportedOnlyOnceItHasHappened) {
  save->File().WriteToFile("gone.txt", "x");
  save->File().DeleteFile("gone.txt");
  EXPECT_FALSE(std::filesystem::exists(Data("gone.txt")));
  EXPECT_TRUE(t.log().Contains("[Delete File Success]: gone.txt"));
  save->File().DeleteFile("gone.txt");
  EXPECT_TRUE(t.log().Contains("[Delete File Error]: gone.txt NOT found"));
  std::filesystem::create_directories(Data("full/inner"));
  // The success line for gone.txt is still in the log and would make the check for no success line
  // fail.
  t.log().Clear();
  save->File().DeleteFile("full");  // a folder with something in it cannot be removed as a file
  EXPECT_TRUE(std::filesystem::exists(Data("full")));
  EXPECT_FALSE(t.log().Contains("[Delete File Success]"));
  EXPECT_TRUE(t.log().Contains("[Delete File Exception]: full "));
}

}  // namespace
