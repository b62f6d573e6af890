/*
 * Composes small SVG files from a temporary folder and compares the result or the error text. The
 * fixture writes its files before each test and deletes the folder afterwards, so no test depends
 * on what another left behind.
 */
#include "stage/svg_template.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/art_error.h"

namespace art {
namespace {

class SvgTemplate : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / "art_svg_template_test";
    // The folders must exist before the first Write, because an ofstream does not create them.
    std::filesystem::create_directories(root_ / "shared");
    Write("shared/defs.svg", "<defs><linearGradient id=\"g\"/></defs>");
    Write("button.svg", "<svg><?include shared/defs.svg?><rect fill=\"{{top}}\"/></svg>");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }

  std::filesystem::path root_;
};

TEST_F(SvgTemplate, ExpandsSharedDefinitionsAndVariables) {
  EXPECT_EQ(ComposeSvg(root_, "button.svg", {{"top", "#62C2FF"}}),
            "<svg><defs><linearGradient id=\"g\"/></defs><rect fill=\"#62C2FF\"/></svg>");
}

TEST_F(SvgTemplate, AVariableMayNameTheIncludedPart) {
  // Two levels are chosen by variables: {{part}} picks face.svg, whose own include becomes
  // mood_sad.svg. {{ink}} sits in the included text and is filled in by the last pass.
  Write("face.svg", "<circle fill=\"{{ink}}\"/><?include mood_{{mood}}.svg?>");
  Write("mood_sad.svg", "<path/>");
  Write("frame.svg", "<svg><?include {{part}}?></svg>");
  EXPECT_EQ(ComposeSvg(root_, "frame.svg", {{"part", "face.svg"}, {"ink", "#27305A"}, {"mood", "sad"}}),
            "<svg><circle fill=\"#27305A\"/><path/></svg>");
}

TEST_F(SvgTemplate, ErrorsNameTheSourceAndTheCause) {
  auto message = [&](const std::string& svg, const Variables& vars) {
    try {
      ComposeSvg(root_, svg, vars);
    } catch (const ArtError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // The exact match pins the message format: source, colon, cause.
  EXPECT_EQ(message("button.svg", {}), "button.svg: no value for {{top}}");
  Write("broken.svg", "<svg><?include shared/none.svg?></svg>");
  // The error names the file that asks for the include, with the absent one in the cause.
  EXPECT_NE(message("broken.svg", {}).find("broken.svg: cannot read"), std::string::npos);
  // The file includes itself, so only the depth limit ends the expansion.
  Write("loop.svg", "<svg><?include loop.svg?></svg>");
  EXPECT_NE(message("loop.svg", {}).find("too deep"), std::string::npos);
}

}  // namespace
}  // namespace art
