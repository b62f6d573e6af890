// (Header only: the test executable takes only *_test.cpp files.)
// A world drawn through the offscreen GL route: a small screen, assets in a temporary folder, and functions
// that write pictures and atlases for a test to use.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/platform/desktop_screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/register_render_types.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "tests/support/test_engine.h"

namespace tests {

class RenderFixture : public ::testing::Test {
 protected:
  // A screen of the given size (pixels), drawing offscreen.
  void Open(glm::ivec2 size = {200, 200});
  void TearDown() override;

  // A camera at the origin showing `halfHeight` world units above and below the centre.
  engine::Ref<engine::Camera> AddCamera(float halfHeight = 5,
                                        engine::Color background = engine::Color::Black());
  // Writes a PNG under the assets folder (path without extension).
  void WritePng(const std::string& path, const engine::Texture& picture);
  // An atlas of solid squares, one per colour, `cell` pixels each, side by side: sprite "Cells/<i>".
  void WriteCellAtlas(const std::vector<engine::Color32>& colours, int cell, float ppu,
                      const std::string& extra = "");
  // Copies the game's font into the assets folder: "Fonts/CherryBomb-Regular".
  void InstallFont();
  std::shared_ptr<engine::Texture> Frame();
  // Saves the frame under build/shots/tests/<name>.png for a person to look at.
  void Keep(const engine::Texture& frame, const std::string& name);

  std::filesystem::path root_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::Assets> assets_;
  std::unique_ptr<engine::DesktopScreen> screen_;
  std::unique_ptr<engine::Graphics> graphics_;
};

// Whether two colours differ by at most `tolerance` in each channel.
::testing::AssertionResult Near(engine::Color32 actual, engine::Color32 expected, int tolerance = 3);

using namespace engine;

inline void RenderFixture::Open(glm::ivec2 size) {
  root_ = std::filesystem::temp_directory_path() /
          fmt::format("render_test_{}_{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                      static_cast<long>(::getpid()));
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  world_ = std::make_unique<World>();
  world_->CreateScene("Test", 0);
  assets_ = std::make_unique<Assets>(root_);
  RegisterRenderLoaders(*assets_);
  ScreenOptions options;
  options.size = size;
  options.offscreen = true;
  screen_ = DesktopScreen::Open(options);
  graphics_ = std::make_unique<Graphics>(*world_, *screen_, &screen_->gpu());
  graphics_->presentEachFrame = false;
}

inline void RenderFixture::TearDown() {
  graphics_.reset();
  world_.reset();
  assets_.reset();
  screen_.reset();
  std::error_code ignored;
  if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
}

inline Ref<Camera> RenderFixture::AddCamera(float halfHeight, Color background) {
  GameObject& go = world_->CreateObject("Camera");
  go.SetTag("MainCamera");
  go.transform().SetPosition({0, 0, -10});
  Ref<Camera> camera = go.AddComponent<Camera>();
  camera->orthographicSize = halfHeight;
  camera->backgroundColor = background;
  return camera;
}

inline void RenderFixture::WritePng(const std::string& path, const Texture& picture) {
  ASSERT_TRUE(picture.SavePng(root_ / (path + ".png")));
}

inline void RenderFixture::WriteCellAtlas(const std::vector<Color32>& colours, int cell, float ppu,
                                          const std::string& extra) {
  Texture atlas(cell * static_cast<int>(colours.size()), cell);
  std::string sprites;
  for (size_t i = 0; i < colours.size(); ++i) {
    for (int y = 0; y < cell; ++y) {
      for (int x = 0; x < cell; ++x) atlas.SetPixel(static_cast<int>(i) * cell + x, y, colours[i]);
    }
    sprites += fmt::format(R"({}"Cells/{}": {{"rect": [{}, 0, {}, {}], "pivot": [{}, {}], "ppu": {}}})",
                           i ? ", " : "", i, i * cell, cell, cell, cell / 2.0, cell / 2.0, ppu);
  }
  if (!extra.empty()) sprites += ", " + extra;
  std::filesystem::create_directories(root_ / "atlases");
  ASSERT_TRUE(atlas.SavePng(root_ / "atlases/atlas0.png"));
  std::ofstream(root_ / "atlases/atlas0.json")
      << R"({"texture": "atlas0.png", "sprites": {)" << sprites << "}}";
}

inline void RenderFixture::InstallFont() {
  const std::filesystem::path file = GameFontFile();
  if (file.empty()) GTEST_SKIP() << "the game's font is not installed";
  std::filesystem::create_directories(root_ / "Fonts");
  std::filesystem::copy_file(file, root_ / "Fonts/CherryBomb-Regular.otf",
                             std::filesystem::copy_options::overwrite_existing);
}

inline std::shared_ptr<Texture> RenderFixture::Frame() {
  world_->Frame(world_->clock().realtimeSinceStartup() + 1.0 / 60);
  return graphics_->Screenshot();
}

inline void RenderFixture::Keep(const Texture& frame, const std::string& name) {
  frame.SavePng(std::filesystem::path("shots/tests") / (name + ".png"));
}

inline ::testing::AssertionResult Near(Color32 a, Color32 e, int t) {
  if (std::abs(a.r - e.r) <= t && std::abs(a.g - e.g) <= t && std::abs(a.b - e.b) <= t &&
      std::abs(a.a - e.a) <= t) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << fmt::format("got ({}, {}, {}, {}), expected ({}, {}, {}, {})", a.r,
                                                      a.g, a.b, a.a, e.r, e.g, e.b, e.a);
}

}  // namespace tests
