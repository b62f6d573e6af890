/*
 * Checks the scanner that finds tagged comments in a source file, together with the entry and tag
 * list types that hold its results. The table of cases goes through Scan, which writes the content
 * to a temporary file, parses it and hands back the entries for comparison by position. Further
 * tests call the parser directly for a missing file, a pattern that does not compile and the
 * conversion from text index to line number. The last ones need no file: they pin the displayed
 * path, equality and hash of an entry, and how tag indexes behave when tags are added or removed.
 */
#include <gtest/gtest.h>

#include <string>

#include "samples/todo/scripts_parser.h"
#include "samples/todo/todo_data.h"
#include "tests/support/temp_folder.h"

namespace {

// The folder object lives until the function returns, so the file is still there while Parse reads
// it. A parse without a result is recorded as a failure but does not stop the caller, which then
// gets an empty list; callers therefore assert the size before they index into it.
std::vector<Todo::TodoEntry> Scan(const std::string& content, std::vector<std::string> tags) {
  tests::TempFolder folder;
  const auto file = folder.Write("scanned.cpp", content);
  auto entries = Todo::ScriptsParser(file.string(), std::move(tags)).Parse();
  EXPECT_TRUE(entries.has_value());
  return entries.value_or(std::vector<Todo::TodoEntry>{});
}

struct Finding {
  std::string tag, text;
  int line;
};

struct ScanCase {
  const char* name;
  std::string content;
  std::vector<std::string> tags;
  std::vector<Finding> expected;
};

class ScanTest : public testing::TestWithParam<ScanCase> {};

// The size is asserted first because the loop indexes the expected list by the position of the
// found entry; with more entries than expected it would read past the end.
TEST_P(ScanTest, FindsTheTaggedComments) {
  const ScanCase& c = GetParam();
  const auto entries = Scan(c.content, c.tags);
  ASSERT_EQ(entries.size(), c.expected.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].Tag, c.expected[i].tag) << i;
    EXPECT_EQ(entries[i].Text, c.expected[i].text) << i;
    EXPECT_EQ(entries[i].Line, c.expected[i].line) << i;
    EXPECT_EQ(entries[i].Note, "") << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanTest,
    testing::Values(
        ScanCase{"TagAsGivenNotAsWritten",
                 "int a;\nint b = 0; // todo: word\n",
                 {"TODO"},
                 {{"TODO", ": word", 2}}},
        ScanCase{"StartOfTextMatches", "//TODO first\nx", {"TODO"}, {{"TODO", " first", 1}}},
        ScanCase{"SlashesAfterALetterDoNot", "a//TODO no\n", {"TODO"}, {}},
        ScanCase{"AtMostOneBlank", "x; //  TODO two blanks\n", {"TODO"}, {}},
        ScanCase{
            "CarriageReturnsDoNotCount", "a;\r\n\r\nb; // BUG here\r\n", {"BUG"}, {{"BUG", " here\r", 3}}},
        ScanCase{"TagByTagThenTextOrder",
                 "// BUG one\n// TODO two\n// BUG three\n",
                 {"TODO", "BUG"},
                 {{"TODO", " two", 2}, {"BUG", " one", 1}, {"BUG", " three", 3}}},
        ScanCase{"TagIsAPattern",
                 "// FIXME a\n// FIX b\n// FOX c\n",
                 {"FIX(ME)?"},
                 {{"FIX(ME)?", " a", 1}, {"FIX(ME)?", " b", 2}}},
        ScanCase{"DotIsAnyCharacter", "// T.DO\n// TxDO y\n", {"T.DO"}, {{"T.DO", "", 1}, {"T.DO", " y", 2}}},
        ScanCase{"InvalidUtf8IsScanned",
                 "\xff\xfe // TODO after bad bytes \xc3\n// TODO ok\n",
                 {"TODO"},
                 {{"TODO", " after bad bytes \xc3", 1}, {"TODO", " ok", 2}}},
        ScanCase{"NonAsciiTextKept", "é // TODO café\n", {"TODO"}, {{"TODO", " café", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptsParser, MissingFileGivesNothing) {
  EXPECT_FALSE(Todo::ScriptsParser("/nonexistent/folder/file.cpp", {"TODO"}).Parse().has_value());
}

// One valid pattern in the list does not save the call: a single bad one makes it throw. The
// message has to name the file, the pattern and the reason, so that a user can find which of
// several tags to correct.
TEST(ScriptsParser, InvalidPatternIsAClearError) {
  tests::TempFolder folder;
  const auto file = folder.Write("a.cpp", "// TODO x\n");
  try {
    Todo::ScriptsParser(file.string(), {"TODO", "(unclosed"}).Parse();
    // FAIL returns from the test, so it is reached only when no exception was thrown.
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find("(unclosed"), std::string::npos) << message;
    EXPECT_NE(message.find("missing closing parenthesis"), std::string::npos) << message;
  }
}

TEST(ScriptsParser, VeryLongLineIsScanned) {
  std::string content(4'000'000, 'a');
  content += " // TODO end of a long line\n";
  content += std::string(2'000'000, '/') + "\n// TODO next\n";
  const auto entries = Scan(content, {"TODO"});
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Text, " end of a long line");
  EXPECT_EQ(entries[1].Line, 3);
}

TEST(ScriptsParser, IndexToLineCountsLineFeedsBefore) {
  tests::TempFolder folder;
  const Todo::ScriptsParser parser(folder.Write("a.cpp", "a\r\nb\nc").string(), {});
  for (auto [index, line] : {std::pair{0, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {99, 3}}) {
    EXPECT_EQ(parser.IndexToLine(static_cast<size_t>(index)), line) << index;
  }
}

// The folder passed in is the assets folder, and it is its parent that gets cut:
// "/home/me/proj/assets" removes "/home/me/proj/". Backslashes come out as forward slashes, and a
// path outside that parent, or an empty folder, leaves the path whole.
TEST(TodoEntry, PathToShowCutsTheProjectFolder) {
  struct Case {
    std::string file, folder, shown;
  };
  for (const Case& c :
       {Case{"/home/me/proj/game/a.cpp", "/home/me/proj/assets", "game/a.cpp(7)"},
        Case{R"(C:\proj\game\a.cpp)", R"(C:\proj\assets)", "game/a.cpp(7)"},
        Case{"a.cpp", "/home/me/proj/assets", "a.cpp(7)"}, Case{"x/a.cpp", "", "x/a.cpp(7)"}}) {
    EXPECT_EQ(Todo::MakePathToShow(c.file, 7, c.folder), c.shown) << c.file;
  }
}

// Each of the other entries differs from the first in exactly one field, so an Equals that forgot
// a field would fail here. Hashes are compared only for equal values, since unequal ones may
// collide.
TEST(TodoEntry, EqualValuesAreEqualAndHashAlike) {
  const Todo::TodoEntry a(" x", "", "TODO", "f.cpp", 3), b(" x", "", "TODO", "f.cpp", 3);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  for (const Todo::TodoEntry& other :
       {Todo::TodoEntry(" y", "", "TODO", "f.cpp", 3), Todo::TodoEntry(" x", "n", "TODO", "f.cpp", 3),
        Todo::TodoEntry(" x", "", "BUG", "f.cpp", 3), Todo::TodoEntry(" x", "", "TODO", "g.cpp", 3),
        Todo::TodoEntry(" x", "", "TODO", "f.cpp", 4)}) {
    EXPECT_FALSE(a.Equals(other)) << other.PathToShow;
  }
}

TEST(TodoData, TagsAndCounts) {
  Todo::TodoData data;
  EXPECT_EQ(data.TagsList, (std::vector<std::string>{"TODO", "BUG"}));
  // Adding a known or empty tag and removing an index outside the list, here 5, 2 and -1, change
  // nothing and do not throw. HACK therefore lands at index 2 below.
  data.AddTag("TODO");
  data.AddTag("");
  data.RemoveTag(5);
  data.RemoveTag(2);
  data.RemoveTag(-1);
  EXPECT_EQ(data.TagsList, (std::vector<std::string>{"TODO", "BUG"}));
  data.AddTag("HACK");
  data.Entries = {{"a", "", "BUG", "f", 1}, {"b", "", "TODO", "f", 2}, {"c", "", "BUG", "f", 3}};
  EXPECT_EQ(data.GetCountByTag(-1), 3);
  EXPECT_EQ(data.GetCountByTag(0), 1);
  EXPECT_EQ(data.GetCountByTag(1), 2);
  EXPECT_EQ(data.GetCountByTag(2), 0);
  EXPECT_THROW(data.GetCountByTag(3), std::out_of_range);
  EXPECT_EQ(data.GetEntryAt(2).Text, "c");
  EXPECT_THROW(data.GetEntryAt(3), std::out_of_range);
  // Removal moves the later tags down: BUG goes from 1 to 0, so an index kept from before now
  // means another tag.
  data.RemoveTag(0);
  EXPECT_EQ(data.TagsList, (std::vector<std::string>{"BUG", "HACK"}));
}

}  // namespace
