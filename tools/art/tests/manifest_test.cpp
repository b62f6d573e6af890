/*
 * Runs ReadManifest on JSON written to a temporary file, so parsing, variant expansion and the
 * final checks are tested together. One test reads the fields of the resulting jobs, the other the
 * messages of rejected lists.
 */
#include "stage/manifest.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/art_error.h"

namespace art {
namespace {

class Manifest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) {
    auto file = std::filesystem::temp_directory_path() / "art_manifest_test.json";
    // The unnamed stream closes at the end of this statement, so the text is complete before the
    // reader opens the file. Each call overwrites the same file.
    std::ofstream(file) << text;
    return file;
  }
  // Only ArtError is caught, so a JSON exception that escaped unwrapped would fail the test.
  std::string ErrorOf(const std::string& text) {
    try {
      ReadManifest(Write(text));
    } catch (const ArtError& e) {
      return e.what();
    }
    return "no error";
  }
};

TEST_F(Manifest, VariantsFillPathAndVariablesAndShareTheEntry) {
  auto jobs = ReadManifest(Write(R"({"sprites": [
    {"path": "UI/Button/{name}", "svg": "ui/button.svg", "border": [40, 46, 40, 46],
     "vars": {"size": "128", "face": "blue"}, "variants": [
       {"name": "Blue"}, {"name": "Green", "face": "green"}]},
    {"path": "Scene/Lawn", "svg": "scene/lawn.svg", "ppu": 80, "pivot": "origin"},
    {"file": "assets/icon.png", "svg": "brand/icon.svg"}]})"));
  // The first entry gives two jobs, one per variant and in their order; the other two give one
  // each.
  ASSERT_EQ(jobs.size(), 4u);
  EXPECT_EQ(jobs[0].path, "UI/Button/Blue");
  EXPECT_EQ(jobs[0].vars.at("face"), "blue");
  EXPECT_EQ(jobs[1].path, "UI/Button/Green");
  EXPECT_EQ(jobs[1].vars.at("face"), "green");  // a variant's value wins over the shared one
  EXPECT_EQ(jobs[1].vars.at("size"), "128");
  // The border stands on the entry, yet each variant's job has to carry it.
  EXPECT_EQ(*jobs[1].border, (std::array<int, 4>{40, 46, 40, 46}));
  EXPECT_DOUBLE_EQ(jobs[2].ppu, 80);
  EXPECT_TRUE(jobs[2].pivot_at_origin);
  EXPECT_EQ(jobs[3].file, "assets/icon.png");
  EXPECT_DOUBLE_EQ(jobs[3].ppu, 1);
}

TEST_F(Manifest, RejectsListsThatWouldLoseOrClashSprites) {
  EXPECT_NE(ErrorOf(R"({"sprites": [{"path": "A", "svg": "a.svg"}, {"path": "A", "svg": "b.svg"}]})")
                .find("sprite A is listed twice"),
            std::string::npos);
  EXPECT_NE(ErrorOf(R"({"sprites": [{"svg": "a.svg"}]})").find("neither"), std::string::npos);
  EXPECT_NE(ErrorOf(R"({"sprites": [{"path": "A", "svg": "a.svg", "ppu": 0}]})").find("ppu above 0"),
            std::string::npos);
  // Without "svg" the lookup throws a JSON exception, which has to arrive as a "bad sprite list"
  // error.
  EXPECT_NE(ErrorOf(R"({"sprites": [{"path": "A"}]})").find("bad sprite list"), std::string::npos);
  // The text is cut off in mid-array; the error must still name the file.
  EXPECT_NE(ErrorOf("{\"sprites\": [").find("art_manifest_test.json"), std::string::npos);
}

}  // namespace
}  // namespace art
