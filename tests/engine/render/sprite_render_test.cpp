// Sprites drawn through the offscreen GL route: placement, order, tint, mirroring, render textures.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/json_fields.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"
#include "tests/support/log_capture.h"

namespace tests {
namespace {

using namespace engine;

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
const Color32 kBlack{0, 0, 0, 255};

class SpriteRender : public RenderFixture {
 protected:
  void SetUp() override {
    Open({200, 200});
    // Cells 0..3 are solid; "Split" is half white (left), half blue (right), to show mirroring.
    WriteCellAtlas({kRed, kGreen, kBlue, kWhite}, 20, 10,
                   R"("Split": {"rect": [60, 0, 20, 20], "pivot": [10, 10], "ppu": 10})");
    AddCamera(5);  // 200 pixels show 10 units: 20 pixels a unit
  }
  Ref<SpriteRenderer> Add(const std::string& sprite, glm::vec3 at, int order = 0) {
    GameObject& go = world_->CreateObject(sprite);
    go.transform().SetPosition(at);
    Ref<SpriteRenderer> r = go.AddComponent<SpriteRenderer>();
    r->sprite = assets_->Load<Sprite>(sprite);
    r->sortingOrder = order;
    return r;
  }
  // The pixel at a world point, with the camera above.
  static Color32 At(const Texture& frame, glm::vec2 world) {
    return frame.GetPixel32(static_cast<int>(100 + world.x * 20), static_cast<int>(100 - world.y * 20));
  }
};

TEST_F(SpriteRender, ASpriteCoversItsSizeAroundThePivotAndNothingElse) {
  Add("Cells/0", {1, 1, 0});  // 20 px at ppu 10: 2 units, so it spans 0..2 on both axes
  auto frame = Frame();
  Keep(*frame, "sprite_placement");
  EXPECT_TRUE(Near(At(*frame, {0.25f, 0.25f}), kRed));
  EXPECT_TRUE(Near(At(*frame, {1.75f, 1.75f}), kRed));
  EXPECT_TRUE(Near(At(*frame, {-0.25f, 1}), kBlack));
  EXPECT_TRUE(Near(At(*frame, {2.25f, 1}), kBlack));
  EXPECT_TRUE(Near(At(*frame, {1, 2.25f}), kBlack));
}

TEST_F(SpriteRender, OrderFollowsLayerThenOrderThenDepth) {
  SortingLayers::Set({"Back", "Default", "Front"});
  struct Case {
    const char* name;
    int firstOrder, secondOrder;
    float firstZ, secondZ;
    const char *firstLayer, *secondLayer;
    Color32 expected;
  };
  const Case cases[] = {
      {"higher order in front", 5, 1, 0, 0, "Default", "Default", kRed},
      {"lower order behind", 1, 5, 0, 0, "Default", "Default", kGreen},
      {"same order: nearer in front", 0, 0, -1, 1, "Default", "Default", kRed},
      {"same order and depth: later in front", 0, 0, 0, 0, "Default", "Default", kGreen},
      {"layer beats order", 0, 99, 0, 0, "Front", "Back", kRed},
  };
  for (const Case& c : cases) {
    Ref<SpriteRenderer> first = Add("Cells/0", {0, 0, c.firstZ}, c.firstOrder);
    Ref<SpriteRenderer> second = Add("Cells/1", {0, 0, c.secondZ}, c.secondOrder);
    first->SetSortingLayerName(c.firstLayer);
    second->SetSortingLayerName(c.secondLayer);
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, {0, 0}), c.expected)) << c.name;
    Destroy(&first->gameObject());
    Destroy(&second->gameObject());
  }
  SortingLayers::Set({});
}

TEST_F(SpriteRender, TintMultipliesAndAlphaBlends) {
  Add("Cells/1", {0, 0, 0});  // green behind
  Ref<SpriteRenderer> white = Add("Cells/3", {0, 0, 0}, 1);
  white->color = Color{1, 0, 0, 0.5f};  // half-transparent red tint over it
  auto frame = Frame();
  EXPECT_TRUE(Near(At(*frame, {0, 0}), Color32{128, 128, 0, 255}, 4));
}

TEST_F(SpriteRender, AMaterialsMainColourTintsEverySpriteThatCarriesIt) {
  // Named by path as a template names it, and shared by every sprite that names it.
  RegisterRenderTypes();  // the material's type, as a running engine has it
  std::filesystem::create_directories(root_ / "Materials");
  std::ofstream(root_ / "Materials/Tint.json") << R"({"colors": [{"name": "_Color", "value": "#FFFFFF"}]})";
  Ref<SpriteRenderer> plain = Add("Cells/3", {-2, 0, 0});
  Ref<SpriteRenderer> yellow = Add("Cells/3", {2, 0, 0});
  const nlohmann::json node = nlohmann::json::parse(R"({"material": {"asset": "Materials/Tint"}})");
  for (const Ref<SpriteRenderer>& sprite : {plain, yellow})
    JsonReader(node, "sign.json", "").ReadRecord(*sprite);
  Ref<Material> tint = plain->material;
  ASSERT_TRUE(tint);
  EXPECT_EQ(yellow->material, tint);
  yellow->color = Color{1, 1, 0, 1};
  auto white = Frame();
  EXPECT_TRUE(Near(At(*white, {-2, 0}), kWhite)) << "a white material draws as none";
  tint->SetColor("_Glow", Color{0, 0, 1, 1});
  tint->SetColor(Material::kMainColor, Color{1, 0, 1, 1});
  auto magenta = Frame();
  EXPECT_TRUE(Near(At(*magenta, {-2, 0}), Color32{255, 0, 255, 255})) << "only the main colour tints";
  EXPECT_TRUE(Near(At(*magenta, {2, 0}), kRed)) << "it multiplies the sprite's own colour";
}

TEST_F(SpriteRender, MirroringFlipsThePictureAboutThePivot) {
  Ref<SpriteRenderer> split = Add("Split", {0, 0, 0});
  // The fixture's "Split" is a copy of cell 3 (white): paint its right half blue in the atlas itself.
  auto atlas = std::const_pointer_cast<Texture>(split->sprite->texture);
  for (int y = 0; y < 20; ++y) {
    for (int x = 70; x < 80; ++x) atlas->SetPixel(x, y, kBlue);
  }
  atlas->Apply();
  auto plain = Frame();
  EXPECT_TRUE(Near(At(*plain, {-0.5f, 0}), kWhite));
  EXPECT_TRUE(Near(At(*plain, {0.5f, 0}), kBlue));
  split->flipX = true;
  auto mirrored = Frame();
  Keep(*mirrored, "sprite_mirrored");
  EXPECT_TRUE(Near(At(*mirrored, {-0.5f, 0}), kBlue));
  EXPECT_TRUE(Near(At(*mirrored, {0.5f, 0}), kWhite));
}

TEST_F(SpriteRender, ACameraDrawsIntoARenderTextureThatASpriteThenShows) {
  Ref<SpriteRenderer> red = Add("Cells/0", {0, 0, 0});
  red->gameObject().SetLayer(8);
  GameObject& rtObject = world_->CreateObject("RT camera");
  rtObject.transform().SetPosition({0, 0, -10});
  Ref<Camera> rtCamera = rtObject.AddComponent<Camera>();
  rtCamera->orthographicSize = 1;  // the red cell fills it
  rtCamera->cullingMask = 1u << 8;
  rtCamera->targetTexture = Texture::CreateRenderTarget(16, 16);
  Camera::main()->cullingMask = ~(1u << 8);
  GameObject& shown = world_->CreateObject("Shown");
  shown.transform().SetPosition({-3, 0, 0});
  Ref<SpriteRenderer> view = shown.AddComponent<SpriteRenderer>();
  view->SetSprite(Sprite::Whole(rtCamera->targetTexture, 8));
  auto frame = Frame();
  EXPECT_TRUE(Near(At(*frame, {-3, 0}), kRed));
  EXPECT_TRUE(Near(At(*frame, {0, 0}), kBlack)) << "the main camera culls the red cell's layer";
}

TEST_F(SpriteRender, FarBelowFullSizeASpriteSamplesASmallerCopyAndDoesNotShimmer) {
  // A 64 x 64 checkerboard of single black and white texels, shown 18 pixels wide (between a quarter and a
  // half), where bare bilinear sampling would land on single texels.
  Texture board(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) board.SetPixel(x, y, (x + y) % 2 ? kWhite : Color32{0, 0, 0, 255});
  }
  WritePng("Board", board);
  Ref<SpriteRenderer> r = Add("Board", {0, 0, 0});
  std::const_pointer_cast<Sprite>(r->sprite.ptr)->pixelsPerUnit = 64.0f / 0.9f;  // 0.9 units: 18 pixels
  auto frame = Frame();
  for (int y = 93; y < 107; ++y) {
    for (int x = 93; x < 107; ++x)
      EXPECT_TRUE(Near(frame->GetPixel32(x, y), {128, 128, 128, 255}, 24)) << x << "," << y;
  }
  // Copies weigh texels by their opacity: clear texels lend no darkness.
  Texture speckled(2, 2, Color32{0, 0, 0, 0});
  speckled.SetPixel(0, 0, kRed);
  speckled.SetPixel(1, 1, kRed);
  EXPECT_EQ(speckled.Mip(1).GetPixel32(0, 0), (Color32{255, 0, 0, 128}));
  EXPECT_EQ(&speckled.Mip(0), &speckled);
}

TEST(TextureCopies, ASmallerCopyIsMadeOnlyWhereAQuadSamplesAndThereAsIfMadeWhole) {
  // Texels of every colour and opacity, in two textures alike.
  Texture asked(64, 64), whole(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const Color32 c{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), static_cast<uint8_t>(x ^ y),
                      static_cast<uint8_t>((x * 7 + y * 13) % 3 == 0 ? 0 : 128 + x)};
      asked.SetPixel(x, y, c);
      whole.SetPixel(x, y, c);
    }
  }
  const glm::ivec4 sprite{20, 8, 36, 24};  // texels x0, y0, x1, y1
  for (const int level : {1, 2}) {
    const Texture& part = asked.Mip(level, sprite);
    const Texture& full = whole.Mip(level);
    ASSERT_EQ(part.size(), full.size());
    const int scale = 1 << level, reach = 2;
    for (int y = 0; y < part.height(); ++y) {
      for (int x = 0; x < part.width(); ++x) {
        const bool sampled =
            x >= sprite.x / scale && x < sprite.z / scale && y >= sprite.y / scale && y < sprite.w / scale;
        const bool beyondReach = x < sprite.x / scale - reach || x >= sprite.z / scale + reach ||
                                 y < sprite.y / scale - reach || y >= sprite.w / scale + reach;
        const Color32 expected = sampled ? full.GetPixel32(x, y) : Color32{};
        if (sampled || beyondReach) {
          EXPECT_EQ(part.GetPixel32(x, y), expected) << level << ": " << x << "," << y;
        }
      }
    }
  }
}

// An opaque background is a clear of the camera's target, with no quad to blend over the whole of it; a
// translucent one blends over black as a quad, as before.
TEST_F(SpriteRender, AnOpaqueBackgroundClearsTheTargetAndDrawsNoQuad) {
  const Color32 kSky{0x31, 0x4D, 0x79, 255};
  Camera::main()->backgroundColor = Color::FromHex(0x314D79);
  auto frame = Frame();
  for (const glm::ivec2 at : {glm::ivec2(0, 0), glm::ivec2(199, 199), glm::ivec2(100, 100)})
    EXPECT_EQ(frame->GetPixel32(at.x, at.y), kSky) << at.x << "," << at.y;
  EXPECT_EQ(graphics_->lastFrame().quads, 0);
  EXPECT_EQ(graphics_->lastFrame().drawCalls, 0);

  Camera::main()->backgroundColor = Color{1, 0, 0, 0.5f};
  frame = Frame();
  EXPECT_TRUE(Near(frame->GetPixel32(100, 100), Color32{128, 0, 0, 255}, 1));
  EXPECT_EQ(graphics_->lastFrame().quads, 1);

  // A render texture's camera clears it with its colour too, which a sprite then shows.
  Camera::main()->backgroundColor = Color::Black();
  GameObject& rtObject = world_->CreateObject("RT camera");
  Ref<Camera> rtCamera = rtObject.AddComponent<Camera>();
  rtCamera->backgroundColor = Color::FromHex(0x314D79);
  rtCamera->cullingMask = 0;  // its colour alone
  rtCamera->targetTexture = Texture::CreateRenderTarget(16, 16);
  GameObject& shown = world_->CreateObject("Shown");
  shown.AddComponent<SpriteRenderer>()->SetSprite(Sprite::Whole(rtCamera->targetTexture, 8));
  frame = Frame();
  EXPECT_TRUE(Near(At(*frame, {0, 0}), kSky, 1));
  EXPECT_EQ(graphics_->lastFrame().quads, 1) << "the shown texture alone";
}

TEST_F(SpriteRender, TranslucentDrawingInARenderTextureKeepsItsAlphaWhenShown) {
  // Half-transparent red drawn into a clear render texture, then shown over green: an even mix.
  Ref<SpriteRenderer> red = Add("Cells/3", {0, 0, 0});  // white, tinted
  red->color = Color{1, 0, 0, 0.5f};
  red->gameObject().SetLayer(8);
  GameObject& rtObject = world_->CreateObject("RT camera");
  rtObject.transform().SetPosition({0, 0, -10});
  Ref<Camera> rtCamera = rtObject.AddComponent<Camera>();
  rtCamera->orthographicSize = 1;
  rtCamera->cullingMask = 1u << 8;
  rtCamera->backgroundColor = Color::Clear();
  rtCamera->targetTexture = Texture::CreateRenderTarget(16, 16);
  Camera::main()->cullingMask = ~(1u << 8);
  Add("Cells/1", {-3, 0, 0});  // green behind
  GameObject& shown = world_->CreateObject("Shown");
  shown.transform().SetPosition({-3, 0, 0});
  Ref<SpriteRenderer> view = shown.AddComponent<SpriteRenderer>();
  view->SetSprite(Sprite::Whole(rtCamera->targetTexture, 8));
  view->sortingOrder = 1;
  auto frame = Frame();
  EXPECT_TRUE(Near(At(*frame, {-3, 0}), Color32{128, 128, 0, 255}, 6));
  view->color = Color{1, 1, 1, 0};  // a faded view shows nothing of itself
  frame = Frame();
  EXPECT_TRUE(Near(At(*frame, {-3, 0}), kGreen, 3));
}

TEST_F(SpriteRender, AMissingOrCorruptPictureIsAnErrorThatNamesTheFile) {
  LogCapture log;
  std::ofstream(root_ / "Broken.png") << "not a picture";
  EXPECT_FALSE(assets_->Load<Sprite>("Broken"));
  EXPECT_TRUE(log.Contains("Broken.png")) << log.lines().size();
  EXPECT_FALSE(assets_->Load<Sprite>("Nowhere/Thing"));
  EXPECT_TRUE(log.Contains("Nowhere/Thing"));
  // A broken atlas index is named too, and the other atlases still serve their sprites.
  Assets fresh(root_);
  RegisterRenderLoaders(fresh);
  std::ofstream(root_ / "atlases/atlas1.json") << "{\"texture\": ";
  log.Clear();
  EXPECT_TRUE(fresh.Load<Sprite>("Cells/1"));
  EXPECT_TRUE(log.Contains("atlas1.json")) << (log.lines().empty() ? "" : log.lines().front());
}

}  // namespace
}  // namespace tests
