// Atlases joined into pages: where each goes, and that sprites of different atlases draw as before in one
// draw call.
#include "engine/render/atlas_page.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/data_error.h"
#include "engine/render/bleed.h"
#include "engine/render/raw_picture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"
#include "tests/support/log_capture.h"

namespace tests {
namespace {

using namespace engine;

TEST(AtlasPages, PicturesFillRowsThenPagesInOrder) {
  struct Case {
    const char* what;
    std::vector<glm::ivec2> sizes;
    std::vector<PagePlace> places;
    std::vector<glm::ivec2> pages;
  };
  const glm::ivec2 atlas{2048, 2048};
  // Pictures go left to right in rows up to 4096 wide. In the second case 1000 + 1000 + 3000 is
  // too wide, so the third picture starts a row at y = 500, below the tallest so far. That row is
  // 3000 + 200 wide and 200 tall, which makes the page 3200 x 700.
  const Case cases[] = {
      {"the shipped five: four fill a page, the fifth starts another",
       {atlas, atlas, atlas, atlas, {2048, 1280}},
       {{0, {0, 0}}, {0, {2048, 0}}, {0, {0, 2048}}, {0, {2048, 2048}}, {1, {0, 0}}},
       {{4096, 4096}, {2048, 1280}}},
      {"a row is as tall as its tallest picture",
       {{1000, 300}, {1000, 500}, {3000, 100}, {200, 200}},
       {{0, {0, 0}}, {0, {1000, 0}}, {0, {0, 500}}, {0, {3000, 500}}},
       {{3200, 700}}},
      {"a picture wider than a row has a row of its own",
       {{100, 100}, {5000, 50}, {100, 100}},
       {{0, {0, 0}}, {0, {0, 100}}, {0, {0, 150}}},
       {{5000, 250}}},
  };
  for (const Case& c : cases) {
    // Filled by LayOutPages with the size of each page, and fresh for each case so that no earlier
    // pages are counted.
    std::vector<glm::ivec2> pages;
    const std::vector<PagePlace> places = LayOutPages(c.sizes, pages);
    // The loop below indexes both lists by the same i, so a difference in length has to stop the
    // test first.
    ASSERT_EQ(places.size(), c.places.size()) << c.what;
    for (size_t i = 0; i < places.size(); ++i) {
      EXPECT_EQ(places[i].page, c.places[i].page) << c.what << ", picture " << i;
      EXPECT_EQ(places[i].offset, c.places[i].offset) << c.what << ", picture " << i;
    }
    EXPECT_EQ(pages, c.pages) << c.what;
  }
}

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Puts two small atlases into the asset folder, one with red and green cells and one with a blue
// square, and draws their sprites into a 200 x 200 frame. Assets are loaded by the tests
// themselves, so a test can still replace an atlas file before its first Load.
class AtlasPageRender : public RenderFixture {
 protected:
  void SetUp() override {
    Open({200, 200});
    WriteCellAtlas({kRed, kGreen}, 20, 10);
    // A second atlas, as the packer writes the next one, with a blue square.
    Texture second(40, 40);
    for (int y = 10; y < 30; ++y) {
      for (int x = 10; x < 30; ++x) second.SetPixel(x, y, kBlue);
    }
    ASSERT_TRUE(second.SavePng(root_ / "atlases/atlas1.png"));
    // 20 texels at 10 to the unit, with the pivot in the middle: the sprite reaches one unit to
    // each side of its position.
    std::ofstream(root_ / "atlases/atlas1.json")
        << R"({"texture": "atlas1.png", "sprites": {"Blue": {"rect": [10, 10, 20, 20], "pivot": [10, 10],)"
        << R"( "ppu": 10}}})";
    AddCamera(5);  // 20 pixels a unit
  }
  void Add(const std::string& sprite, glm::vec3 at, int order) {
    GameObject& go = world_->CreateObject(sprite);
    go.transform().SetPosition(at);
    Ref<SpriteRenderer> r = go.AddComponent<SpriteRenderer>();
    r->sprite = assets_->Load<Sprite>(sprite);
    r->sortingOrder = order;
  }
  // The world's origin is the middle of the frame, and y is subtracted because rows count
  // downwards: (-0.5, 0) is pixel (90, 100).
  static Color32 At(const Texture& frame, glm::vec2 world) {
    return frame.GetPixel32(static_cast<int>(100 + world.x * 20), static_cast<int>(100 - world.y * 20));
  }
};

TEST_F(AtlasPageRender, SpritesOfTwoAtlasesShareAPageAndInterleaveInOneDrawCall) {
  const auto red = assets_->Load<Sprite>("Cells/0"), blue = assets_->Load<Sprite>("Blue");
  ASSERT_TRUE(red && blue);
  // Both sprites point to the same page texture, which is what lets them go into one draw call.
  EXPECT_EQ(red->texture, blue->texture);
  // Red, blue over it, green over both: three atlases' worth of changes that once cost three calls.
  Add("Cells/0", {0, 0, 0}, 0);
  Add("Blue", {1, 0, 0}, 1);
  Add("Cells/1", {2, 0, 0}, 2);
  auto frame = Frame();
  // Red covers x from -1 to 1, blue 0 to 2 and green 1 to 3. The samples thus see red alone, blue
  // over red, green over blue and green alone, which fails if batching changes the order.
  EXPECT_TRUE(Near(At(*frame, {-0.5f, 0}), kRed));
  EXPECT_TRUE(Near(At(*frame, {0.5f, 0}), kBlue));
  EXPECT_TRUE(Near(At(*frame, {1.5f, 0}), kGreen));
  EXPECT_TRUE(Near(At(*frame, {2.5f, 0}), kGreen));
  EXPECT_EQ(graphics_->lastFrame().drawCalls, 1);  // every sprite (the camera's background is a clear)
}

// A sprite is opaque when its texels and the ring around them that filtering reaches are; drawn, an opaque
// one takes a batch without blending of its own and looks as it would blended.
TEST_F(AtlasPageRender, ASpriteOpaqueWithItsRingDrawsWithoutBlendingAndLooksTheSame) {
  // The second atlas: blue all over, a green square in the middle and one clear texel near a corner.
  Texture second(40, 40);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x)
      second.SetPixel(x, y, x >= 10 && x < 30 && y >= 10 && y < 30 ? kGreen : kBlue);
  }
  // Holed covers texels 2 to 7 both ways, so this one is inside it. BesideTheHole starts at x = 5
  // and its ring reaches back to 4, so the same texel spoils that one from outside.
  second.SetPixel(4, 4, Color32{0, 0, 0, 0});
  // Replaces the atlas from SetUp, and must come before the first Load, when the store reads the
  // atlases.
  ASSERT_TRUE(second.SavePng(root_ / "atlases/atlas1.png"));
  std::ofstream(root_ / "atlases/atlas1.json")
      << R"({"texture": "atlas1.png", "sprites": {)"
      << R"("Green": {"rect": [10, 10, 20, 20], "pivot": [10, 10], "ppu": 10},)"
      << R"("Holed": {"rect": [2, 2, 6, 6], "pivot": [3, 3], "ppu": 10},)"
      << R"("BesideTheHole": {"rect": [5, 2, 4, 6], "pivot": [2, 3], "ppu": 10}}})";
  struct Case {
    const char* sprite;
    bool opaque;
    const char* why;
  };
  const Case cases[] = {
      {"Green", true, "green inside a blue ring"},
      {"Holed", false, "a clear texel inside"},
      {"BesideTheHole", false, "a clear texel in its ring"},
      {"Cells/0", false, "the page's clear texels below it"},
  };
  for (const Case& c : cases) {
    const auto sprite = assets_->Load<Sprite>(c.sprite);
    ASSERT_TRUE(sprite) << c.sprite;
    EXPECT_EQ(sprite->opaque, c.opaque) << c.sprite << ": " << c.why;
  }
  Add("Green", {0, 0, 0}, 0);
  Add("Cells/0", {1, 0, 0}, 1);
  auto frame = Frame();
  EXPECT_TRUE(Near(At(*frame, {-0.5f, 0}), kGreen));
  // Red covers x from 0 to 2, over the right half of the green square, so this point shows that
  // the blended batch is drawn after the opaque one.
  EXPECT_TRUE(Near(At(*frame, {0.5f, 0}), kRed));
  EXPECT_TRUE(Near(At(*frame, {-1.5f, 0}), Color32{0, 0, 0, 255})) << "nothing beside it";
  EXPECT_EQ(graphics_->lastFrame().drawCalls, 2) << "green without blending, then red over it blended";
}

TEST_F(AtlasPageRender, ABrokenPictureIsNamedAndTheOtherAtlasStillServes) {
  LogCapture log;
  // The JSON from SetUp still describes Blue, so only the picture behind it is at fault.
  std::ofstream(root_ / "atlases/atlas1.png") << "not a picture";
  // The failure comes back as an empty asset and a log line, not as an exception.
  EXPECT_FALSE(assets_->Load<Sprite>("Blue"));
  EXPECT_TRUE(log.Contains("atlas1.png")) << (log.lines().empty() ? "" : log.lines().front());
  const auto green = assets_->Load<Sprite>("Cells/1");
  ASSERT_TRUE(green);
  Add("Cells/1", {0, 0, 0}, 0);
  EXPECT_TRUE(Near(At(*Frame(), {0, 0}), kGreen));
}

TEST_F(AtlasPageRender, APageLetsItsPixelsGoOnceDrawnAndReadsThemAgainWhenTheyAreRead) {
  const auto blue = assets_->Load<Sprite>("Blue");
  ASSERT_TRUE(blue);
  Add("Blue", {0, 0, 0}, 0);
  EXPECT_TRUE(Near(At(*Frame(), {0, 0}), kBlue));
  const Texture& page = *blue->texture;
  // Drawing the frame let the copy in main memory go.
  EXPECT_FALSE(page.resident()) << "the GPU holds the page";
  // The sprite's rect is its place on the page, not in atlas1.png, so the middle is found wherever
  // the page layout put the square.
  const glm::ivec2 middle(blue->rect.x + 10, blue->rect.y + 10);
  // The read brings the pixels back even though the page is const here, and they stay until the
  // next frame is drawn.
  EXPECT_EQ(page.GetPixel32(middle.x, middle.y), kBlue);
  EXPECT_TRUE(page.resident());
  EXPECT_TRUE(Near(At(*Frame(), {0, 0}), kBlue));
  EXPECT_FALSE(page.resident());
}

// The pixels of the second atlas as the asset tools store them: bled, as RGBA rows under zstd.
std::vector<uint8_t> RawBlueSquare(glm::ivec2 size) {
  // The square is always drawn from 10 to 29, so both sides of the size must be at least 30.
  Texture square(size.x, size.y);
  for (int y = 10; y < 30; ++y) {
    for (int x = 10; x < 30; ++x) square.SetPixel(x, y, kBlue);
  }
  // Works in place on the pixels that the next line compresses, so it has to come first.
  BleedIntoClearTexels(square.pixels().data(), size.x, size.y);
  return CompressRawPicture(square.pixels().data(), size, 3);
}

void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(AtlasPageRender, AnAtlasOfRawPixelsSharesThePageWithAPngOne) {
  // With the PNG gone, a blue pixel in the frame can only come from the raw file.
  std::filesystem::remove(root_ / "atlases/atlas1.png");
  WriteFile(root_ / "atlases/atlas1.rgba.zst", RawBlueSquare({40, 40}));
  // The JSON gives the size here, unlike the one for the PNG; a test below shows that raw pixels
  // without it are refused.
  std::ofstream(root_ / "atlases/atlas1.json")
      << R"({"texture": "atlas1.rgba.zst", "size": [40, 40], "sprites": {"Blue": {"rect": [10, 10, 20, 20],)"
      << R"( "pivot": [10, 10], "ppu": 10}}})";
  // Blue spans -0.75 to 1.25 both ways and still covers the origin. Red spans -3 to -1 in x, so
  // the two do not overlap and each sample sees one sprite.
  Add("Blue", {0.25f, 0.25f, 0}, 0);
  Add("Cells/0", {-2, 0, 0}, 1);
  const auto frame = Frame();
  EXPECT_TRUE(Near(At(*frame, {0, 0}), kBlue));
  EXPECT_TRUE(Near(At(*frame, {-2, 0}), kRed));
  EXPECT_EQ(graphics_->lastFrame().drawCalls, 1);  // both atlases on one page
}

TEST(RawPictures, BadPixelsAreAnErrorNamingTheFileAndTheCause) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "raw_picture_test";
  std::filesystem::create_directories(folder);
  const std::vector<uint8_t> good = RawBlueSquare({40, 40});
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  // The good bytes unpack to 40 x 40 x 4 = 6400 bytes. Asking for 40 x 41 needs 6560 and for 40 x
  // 39 needs 6240, so the same data is once too short and once too long.
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    glm::ivec2 size;
    const char* cause;
  } cases[] = {
      {.what = "not compressed",
       .bytes = {'P', 'N', 'G', 0, 1, 2, 3, 4},
       .size = {40, 40},
       .cause = "not compressed pixels"},
      {.what = "too few pixels",
       .bytes = good,
       .size = {40, 41},
       .cause = "bytes of pixels where 40 x 41 needs"},
      {.what = "too many pixels",
       .bytes = good,
       .size = {40, 39},
       .cause = "bytes of pixels where 40 x 39 needs"},
      {.what = "cut short",
       .bytes =
           std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)),
       .size = {40, 40},
       .cause = ""},
      {.what = "something after", .bytes = trailing, .size = {40, 40}, .cause = ""},
  };
  for (const auto& c : cases) {
    const std::filesystem::path file = folder / "picture.rgba.zst";
    // The same path is overwritten for each case, so every message must name this one file.
    WriteFile(file, c.bytes);
    try {
      // The rows are ignored; what counts is that the call throws.
      ReadRawPicture(file, c.size, [](int, const uint8_t*) {});
      // Reached only when nothing was thrown. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << c.what << ": read";
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << c.what << ": " << e.what();
    }
  }
  int rows = 0;
  WriteFile(folder / "picture.rgba.zst", good);
  ReadRawPicture(folder / "picture.rgba.zst", {40, 40}, [&](int row, const uint8_t* rgba) {
    // Comparing and then counting up checks that the rows arrive in order from 0, without gaps or
    // repeats.
    EXPECT_EQ(row, rows++);
    if (row == 20) {
      // Byte 20 * 4 + 2 is the blue channel of texel 20, which lies in the square from 10 to 29.
      EXPECT_EQ(rgba[20 * 4 + 2], 255) << "the blue square's middle row";
    }
  });
  // The checks in the callback prove nothing if it is never called, so the number of rows is
  // checked too.
  EXPECT_EQ(rows, 40);
  std::filesystem::remove_all(folder);
}

TEST_F(AtlasPageRender, RawPixelsWithoutTheirSizeAreNamedAndTheOtherAtlasStillServes) {
  LogCapture log;
  WriteFile(root_ / "atlases/atlas1.rgba.zst", RawBlueSquare({40, 40}));
  std::ofstream(root_ / "atlases/atlas1.json")
      << R"({"texture": "atlas1.rgba.zst", "sprites": {"Blue": {"rect": [10, 10, 20, 20], "pivot": [10, 10]}}})";
  EXPECT_FALSE(assets_->Load<Sprite>("Blue"));
  // The message names the JSON and not the pixel file, because that is where the size is missing.
  EXPECT_TRUE(log.Contains("atlas1.json")) << (log.lines().empty() ? "" : log.lines().front());
  EXPECT_TRUE(assets_->Load<Sprite>("Cells/1"));
}

// A size no page can hold is refused before any page is made for it: the other atlases keep their pages.
TEST_F(AtlasPageRender, RawPixelsOfASizeNoPageHoldsAreNamedAndTheOtherAtlasStillServes) {
  // The pixels stay valid at 40 x 40 throughout; only the size claimed in the JSON changes.
  WriteFile(root_ / "atlases/atlas1.rgba.zst", RawBlueSquare({40, 40}));
  // A side of zero, a negative one, one side far too long, and both too long: 100000 x 100000 is
  // ten thousand million texels, more than 32 bits can count.
  for (const char* size : {"[0, 40]", "[-40, 40]", "[40, 1000000]", "[100000, 100000]"}) {
    std::ofstream(root_ / "atlases/atlas1.json")
        << R"({"texture": "atlas1.rgba.zst", "size": )" << size
        << R"(, "sprites": {"Blue": {"rect": [10, 10, 20, 20], "pivot": [10, 10]}}})";
    assets_ = std::make_unique<Assets>(root_);  // a fresh store reads the atlases again
    // The loaders belong to a store, so the new one needs them before its first Load.
    RegisterRenderLoaders(*assets_);
    // Made inside the loop, so a message for one size cannot stand in for the next.
    LogCapture log;
    EXPECT_FALSE(assets_->Load<Sprite>("Blue")) << size;
    EXPECT_TRUE(log.Contains("atlas1.json")) << size;
    const Asset<Sprite> cell = assets_->Load<Sprite>("Cells/1");
    ASSERT_TRUE(cell) << size;
    // Shows that the refused size did not stretch the page that holds the other atlas.
    EXPECT_LE(cell->texture->width(), kMaxPageSide) << size;
    EXPECT_LE(cell->texture->height(), kMaxPageSide) << size;
  }
}

}  // namespace
}  // namespace tests
