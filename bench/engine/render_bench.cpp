// The cost of drawing a board's worth of sprites and labels through the offscreen GL route: time, draw calls,
// allocations and layouts per frame, with everything still and with the sprites moving. Every timed frame is
// finished, a pixel read back, as the game's benchmarks finish theirs.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bench/support/allocation_counter.h"
#include "engine/assets/assets.h"
#include "engine/platform/desktop_screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gpu.h"
#include "engine/render/register_render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

std::filesystem::path WriteAtlas() {
  auto root = std::filesystem::temp_directory_path() / ("render_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "atlases");
  Texture atlas(128, 16);
  std::string sprites;
  for (int i = 0; i < 8; ++i) {
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x)
        atlas.SetPixel(i * 16 + x, y, Color32{static_cast<uint8_t>(30 * i), 120, 200, 255});
    }
    sprites += fmt::format(R"({}"Cells/{}": {{"rect": [{}, 0, 16, 16], "pivot": [8, 8], "ppu": 32}})",
                           i ? ", " : "", i, i * 16);
  }
  atlas.SavePng(root / "atlases/atlas0.png");
  std::ofstream(root / "atlases/atlas0.json")
      << R"({"texture": "atlas0.png", "sprites": {)" << sprites << "}}";
  // The game's font: from the repository's assets when they have it, else from the system's package.
  std::filesystem::create_directories(root / "Fonts");
  const std::filesystem::path fonts[] = {"assets/Fonts/CherryBomb-Regular.otf",
                                         "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"};
  for (const std::filesystem::path& font : fonts) {
    std::error_code failed;
    std::filesystem::copy_file(font, root / "Fonts/CherryBomb-Regular.otf",
                               std::filesystem::copy_options::overwrite_existing, failed);
    if (!failed) break;
  }
  return root;
}

struct Board {
  World world;
  Assets assets;
  std::unique_ptr<DesktopScreen> screen;
  std::unique_ptr<Display> display;
  std::vector<Ref<Text>> labels;
  std::vector<Ref<SpriteRenderer>> sprites;

  explicit Board(const std::filesystem::path& root) : assets(root) {
    world.CreateScene("Bench", 0);
    RegisterRenderLoaders(assets);
    ScreenOptions options;
    options.size = {1080, 1920};
    options.offscreen = true;
    screen = DesktopScreen::Open(options);
    display = std::make_unique<Display>(world, *screen);
    GameObject& cameraObject = world.CreateObject("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>()->orthographicSize = 10;
    for (int i = 0; i < 300; ++i) {
      GameObject& go = world.CreateObject("Car");
      const int column = i % 20, row = i / 20;
      go.transform().SetPosition({-5 + static_cast<float>(column) * 0.5f, -8 + static_cast<float>(row), 0});
      Ref<SpriteRenderer> r = go.AddComponent<SpriteRenderer>();
      r->sprite = assets.Load<Sprite>(fmt::format("Cells/{}", i % 8));
      r->sortingOrder = i % 7;
      sprites.push_back(r);
    }
    GameObject& canvas = CreateUiObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    for (int i = 0; i < 20; ++i) {
      GameObject& go = CreateUiObject("Label", &canvas.transform());
      auto& rect = static_cast<RectTransform&>(go.transform());
      rect.SetSizeDelta({400, 80});
      const int column = i % 2, row = i / 2;
      rect.SetAnchoredPosition(
          {static_cast<float>(column) * 500.0f - 250, 800 - static_cast<float>(row) * 160.0f});
      Ref<Text> label = go.AddComponent<Text>();
      label->font = assets.Load<Font>("Fonts/CherryBomb-Regular");
      label->SetText(fmt::format("Level {}", i + 1));
      label->fontSize = 60;
      label->outlineWidth = 0.085f;
      labels.push_back(label);
    }
  }
  int Layouts() const {
    int n = 0;
    for (const Ref<Text>& l : labels) n += l->layoutCount();
    return n;
  }
};

void Run(benchmark::State& state, bool moving) {
  const auto root = WriteAtlas();
  {
    Board board(root);
    double now = 0;
    for (int i = 0; i < 60; ++i)
      board.world.Frame(now += 1.0 / 60);  // warm: lists and glyphs reach their size
    engine::Gpu& gpu = *board.display->graphics().gpu();
    const uint64_t allocations = bench::AllocationCount();
    const int layouts = board.Layouts();
    int drawCalls = 0;
    for ([[maybe_unused]] auto _ : state) {
      if (moving) {
        for (const Ref<SpriteRenderer>& s : board.sprites) s->transform().Translate({0.0001f, 0, 0});
      }
      board.world.Frame(now += 1.0 / 60);
      gpu.Finish();  // the frame is in the screen's pixels only once one of them is read back
      drawCalls += board.display->graphics().lastFrame().drawCalls;
    }
    const uint64_t made = bench::AllocationCount() - allocations;  // before the counters' own map grows
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["drawCalls/frame"] = benchmark::Counter(drawCalls, perFrame);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(made), perFrame);
    state.counters["layouts/frame"] = benchmark::Counter(board.Layouts() - layouts, perFrame);
  }
  std::filesystem::remove_all(root);
}

void DrawStillBoard(benchmark::State& state) { Run(state, false); }
void DrawMovingBoard(benchmark::State& state) { Run(state, true); }
// The rasteriser draws on threads of its own: the CPU column is the whole process's.
BENCHMARK(DrawStillBoard)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawMovingBoard)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
