/*
 * Drives LocalizationManager and the Workbook reader beneath it from xlsx file to looked-up text.
 * The ordinary cases load a fixture saved by a spreadsheet program; the unusual ones are assembled
 * here, where Sheet makes the worksheet XML, Book adds the surrounding parts and WriteZip packs
 * them into a temporary folder. LocalizationTest keeps the static log switch on for its own
 * lifetime, because several tests read warnings and errors back from the engine's log.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <map>

#include "framework/localization/localization_manager.h"
#include "framework/localization/workbook.h"
#include "framework/logging/logg.h"
#include "tests/support/test_engine.h"

namespace {

// Written by a spreadsheet program from texts.fods (soffice --headless --convert-to xlsx texts.fods): sheets
// "Texts" (key, en, vi) and "Numbers".
std::string Fixture() {
  // The path starts from this source file's own folder, so the fixture is read in place. A
  // relative __FILE__ resolves against the working directory of the run.
  return std::filesystem::absolute(std::filesystem::path(__FILE__).parent_path() / "fixtures" / "texts.xlsx")
      .string();
}

// Writes a zip of the given parts.
void WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& parts) {
  int error = 0;
  // ZIP_TRUNCATE drops whatever an existing file of that name held, so the archive ends up with
  // just the given parts.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const auto& [name, content] : parts) {
    // The final 0 leaves the buffer with the caller, and libzip reads it when the archive is
    // closed. The strings in parts must therefore stay alive and unchanged until zip_close
    // returns.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0),
                 ZIP_FL_OVERWRITE);
  }
  zip_close(archive);
}

// The leading slash makes the target absolute from the package root. The workbook sits in
// book/main.xml, so it is found by following this relationship and not by a customary path.
const char* kRootRels =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"
   Target="/book/main.xml"/></Relationships>)";
// One target is absolute and the other relative to the workbook's folder: from book/,
// "../book/strings.xml" climbs to the root and comes back to book/strings.xml.
const char* kBookRels =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Id="s" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet"
   Target="/book/sheets/one.xml"/>
  <Relationship Id="t" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings"
   Target="../book/strings.xml"/></Relationships>)";
// The r:id "s" must match the Id of the worksheet relationship in kBookRels; that link leads from
// the name "Menu" to book/sheets/one.xml. The x: prefix makes the reader cope with prefixed
// element names.
const char* kBook = R"(<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
  xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
  <x:sheets><x:sheet name="Menu" sheetId="1" r:id="s"/></x:sheets></x:workbook>)";
// Shared string 0 is "key". String 1 joins its two runs into "EN" and leaves out the phonetic text
// in rPh; with that text included, the header would no longer match the language "en".
const char* kStrings = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
  <si><t>key</t></si><si><r><t>E</t></r><r><t>N</t></r><rPh><t>ignored</t></rPh></si></sst>)";
std::string Sheet(const std::string& secondRow) {
  // The header cells hold indexes into kStrings, so row 1 reads "key", "EN". The caller's text is
  // pasted in raw after it and may carry a row of any number, or none.
  return R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData>
    <x:row r="1"><x:c r="A1" t="s"><x:v>0</x:v></x:c><x:c r="B1" t="s"><x:v>1</x:v></x:c></x:row>)" +
         secondRow + "</x:sheetData></x:worksheet>";
}
// The parts of a workbook of one sheet, "Menu", that holds the given sheet part.
std::map<std::string, std::string> Book(const std::string& sheet) {
  return {{"_rels/.rels", kRootRels},
          {"book/_rels/main.xml.rels", kBookRels},
          {"book/main.xml", kBook},
          {"book/strings.xml", kStrings},
          {"book/sheets/one.xml", sheet}};
}
// Row 3 follows row 1 directly, leaving a gap to be filled. B3 splits its text into two runs,
// "Sta" and "rt", and C3 is a boolean whose stored 1 reads as TRUE.
const char* kInlineRow = R"(<x:row r="3"><x:c r="A3" t="inlineStr"><x:is><x:t>start</x:t></x:is></x:c>
  <x:c r="B3" t="inlineStr"><x:is><x:r><x:t>Sta</x:t></x:r><x:r><x:t>rt</x:t></x:r></x:is></x:c>
  <x:c r="C3" t="b"><x:v>1</x:v></x:c></x:row>)";

struct LocalizationTest : ::testing::Test {
  tests::TestEngine t;
  // Members are built in order of declaration, so the engine exists before this game object is
  // created and outlives the reference to it.
  engine::Ref<LocalizationManager> texts =
      engine::GameObject::Create("Services")->AddComponent<LocalizationManager>();
  tests::TempFolder files;
  LocalizationTest() { Zorv::Logg::isLogEnabled = true; }
  ~LocalizationTest() override { Zorv::Logg::isLogEnabled = false; }
};

TEST_F(LocalizationTest, PicksTheLanguageColumnIgnoringCase) {
  texts->LoadLocalizationData(Fixture(), "Texts", "EN");
  EXPECT_EQ(texts->GetLocalizedString("shop"), "Shop");
  EXPECT_EQ(texts->GetLocalizedString("play"), "Play now");  // the last row of a repeated key wins
  EXPECT_EQ(texts->GetLocalizedString("empty"), "");
  texts->LoadLocalizationData(Fixture(), "Texts", "vi");
  EXPECT_EQ(texts->GetLocalizedString("shop"), "Cửa hàng");
  EXPECT_EQ(texts->GetLocalizedString("coins"), "Xu: {0}");
  // Naming the key column as the language maps each key to itself, so "level" yields "level" by a
  // real lookup; the missing warning tells it from the fallback.
  texts->LoadLocalizationData(Fixture(), "Texts", "key");
  EXPECT_EQ(texts->GetLocalizedString("level"), "level");
  EXPECT_FALSE(t.log().Contains("Warning"));
}

TEST_F(LocalizationTest, UnknownLanguagesAndKeysFallBackToTheKey) {
  texts->LoadLocalizationData(Fixture(), "Texts", "en");
  // The fallback returns the key "Shop", which happens to equal the English text of "shop". The
  // warning checked next is what shows that the lookup missed.
  EXPECT_EQ(texts->GetLocalizedString("Shop"), "Shop");  // letter case counts in keys
  EXPECT_TRUE(t.log().Contains("Warning Localization key 'Shop' not found."));
  texts->LoadLocalizationData(Fixture(), "Texts", "fr");
  EXPECT_TRUE(t.log().Contains("Error Language code not found in the Excel file."));
  // The failed load leaves no English text behind: "play" gives its key and not "Play now".
  EXPECT_EQ(texts->GetLocalizedString("play"), "play");
}

TEST_F(LocalizationTest, SetLanguageRemembersOnlyWhatLoaded) {
  EXPECT_FALSE(texts->GetCurrentLanguage());
  texts->pathToExcelFile = Fixture();
  texts->nameTable = "Texts";
  texts->SetLanguage("vi");
  EXPECT_EQ(texts->GetCurrentLanguage(), "vi");
  // The exception leaves SetLanguage before the new language is stored, so "vi" stays current
  // although its texts are gone.
  texts->nameTable = "Missing";
  try {
    texts->SetLanguage("en");
    ADD_FAILURE() << "a missing sheet loaded";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), Fixture() + ": no sheet named 'Missing'");
  }
  EXPECT_EQ(texts->GetCurrentLanguage(), "vi");
  EXPECT_EQ(texts->GetLocalizedString("play"), "play");  // the table was emptied all the same
}

TEST_F(LocalizationTest, CellsKeepTheTextTheFileHolds) {
  const Workbook::Rows rows = Workbook::Open(Fixture()).ReadSheet("Numbers");
  ASSERT_EQ(rows.size(), 2u);
  // The blank middle cell keeps its place as an empty string, so the values after it stay in their
  // own columns.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"42", "", "1"}));  // its true was written as a number
  EXPECT_EQ(Workbook::Open(Fixture()).sheetNames(), (std::vector<std::string>{"Texts", "Numbers"}));
}

TEST_F(LocalizationTest, ReadsInlineStringsRunsAndAbsoluteRelationships) {
  const auto path = files.path() / "written.xlsx";
  WriteZip(path, Book(Sheet(kInlineRow)));
  texts->LoadLocalizationData(path.string(), "Menu", "en");
  EXPECT_EQ(texts->GetLocalizedString("start"), "Start");
  const Workbook::Rows rows = Workbook::Open(path.string()).ReadSheet("Menu");
  EXPECT_EQ(rows.size(), 3u);  // row 2 is missing and reads empty
  EXPECT_TRUE(rows[1].empty());
  EXPECT_EQ(rows[2], (std::vector<std::string>{"start", "Start", "TRUE"}));
}

TEST_F(LocalizationTest, TheSheetsLastCellReads) {
  const auto path = files.path() / "corner.xlsx";
  // XFD is column 24 * 676 + 6 * 26 + 4 = 16384 and 1048576 is the last row, so this cell is
  // valid. The rows between it and the header stay empty, which keeps the sheet readable despite
  // its height.
  WriteZip(path, Book(Sheet(R"(<x:row r="1048576"><x:c r="XFD1048576"><x:v>7</x:v></x:c></x:row>)")));
  const Workbook::Rows rows = Workbook::Open(path.string()).ReadSheet("Menu");
  ASSERT_EQ(rows.size(), 1048576u);
  EXPECT_EQ(rows.back().size(), 16384u);
  EXPECT_EQ(rows.back().back(), "7");
}

TEST_F(LocalizationTest, BadWorkbooksAreErrorsNamingTheFileAndTheCause) {
  files.Write("text.xlsx", "plain text, not a workbook");
  WriteZip(files.path() / "empty.xlsx", {{"readme.txt", "no workbook here"}});
  WriteZip(files.path() / "broken.xlsx",
           {{"_rels/.rels", kRootRels}, {"book/main.xml", "<x:workbook><unclosed"}});
  // The string table holds two entries, so index 9 points past its end.
  WriteZip(files.path() / "index.xlsx",
           Book(Sheet(R"(<x:row r="2"><x:c r="A2" t="s"><x:v>9</x:v></x:c></x:row>)")));
  // Cells past the sheet's last column or row, and a sheet whose far cells would take gigabytes.
  const auto oneCell = [](const std::string& row, const std::string& reference) {
    return fmt::format(R"(<x:row r="{}"><x:c r="{}"><x:v>1</x:v></x:c></x:row>)", row, reference);
  };
  // The first two files break the cell reference and the third the row number. The column has
  // fourteen letters where XFD is the last, and 4000000000 lies past row 1048576 and past a signed
  // 32-bit integer.
  WriteZip(files.path() / "column.xlsx", Book(Sheet(oneCell("2", "GKGWBYLWRXTLPP2"))));
  WriteZip(files.path() / "row.xlsx", Book(Sheet(oneCell("2", "A4000000000"))));
  WriteZip(files.path() / "numbered.xlsx", Book(Sheet(oneCell("4000000000", "A2"))));
  // Each reference here is valid; the sum is what must be refused. Rows 2 to 2000 with a cell in
  // column 16384 make 1999 * 16384 = 32751616 strings, about a gigabyte at 32 bytes each.
  std::string farRows;
  for (int row = 2; row <= 2000; ++row) farRows += oneCell(std::to_string(row), "XFD" + std::to_string(row));
  WriteZip(files.path() / "wide.xlsx", Book(Sheet(farRows)));
  // A small file whose sheet inflates to more than a part may be: refused before it is inflated.
  WriteZip(files.path() / "inflating.xlsx", Book(Sheet(std::string(size_t{17} << 20, ' '))));
  // Each cause is a fragment of the expected message. For the last one, 17 << 20 = 17825792 spaces
  // exceed the limit of 16777216, which is 16 << 20, while they compress to very little.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"missing.xlsx", "no such file"},
      {"text.xlsx", "Not a zip archive"},
      {"empty.xlsx", "not a workbook"},
      {"broken.xlsx", "book/main.xml: not valid XML"},
      {"index.xlsx", "cell A2: shared string 9 of 2"},
      {"column.xlsx", "sheet 'Menu': bad cell reference \"GKGWBYLWRXTLPP2\""},
      {"row.xlsx", "sheet 'Menu': bad cell reference \"A4000000000\""},
      {"numbered.xlsx", "sheet 'Menu': bad row number \"4000000000\""},
      {"wide.xlsx", "sheet 'Menu': too big to read"},
      {"inflating.xlsx", "bytes, more than the 16777216 it may hold"},
  };
  for (const auto& [name, cause] : cases) {
    const std::string path = (files.path() / name).string();
    try {
      texts->LoadLocalizationData(path, "Menu", "en");
      ADD_FAILURE() << name << " loaded";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      // Searching backwards from position 0 can match only at the start, so this requires the
      // message to begin with the path.
      EXPECT_EQ(message.rfind(path, 0), 0u) << message;
      EXPECT_NE(message.find(cause), std::string::npos) << message;
    }
  }
}

}  // namespace
