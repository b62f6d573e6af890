// The real game scene on its largest level in mid-play: the game's own work per frame (headless, up to the
// batches that would go to the driver), the same frame drawn through offscreen GL and finished, and level
// switches with the memory they leave behind.
#include <benchmark/benchmark.h>

#include "bench/game/finished_frames.h"
#include "bench/support/allocation_counter.h"
#include "bench/support/process_memory.h"
#include "framework/pool/pool_manager.h"
#include "framework/registry/main.h"
#include "tests/game/play_helpers.h"

namespace {

// The level with the most cars on the board.
constexpr int kLargestLevel = 130;
constexpr int kShippedLevels = 150;

// Starts the largest level, sends a few cars off and lets them settle, so the board is half-played.
void ReachMidPlay(tests::GameRun& run) {
  for (int taps = 0; taps < 3; ++taps) {
    const int head = run.game()->listCurrGuest.front()->color;
    if (!tests::TapClearCar(run, [&](const BaseCar& car) { return car.color == head; })) break;
    bench::FinishedRun(run, 1.0);
  }
  bench::FinishedRun(run, 4.0);
}

// Items the pools have handed out so far: a frame that raises it spawned something.
uint64_t Spawns() {
  const engine::Ref<Zorv::PoolManager> pool = Main::Pool();
  return pool ? pool->spawnCount() : 0;
}

void MeasureFrames(benchmark::State& state, bool draw, bool present = false) {
  tests::GameRun run({.level = kLargestLevel, .draw = draw});
  engine::Graphics& graphics = *run.graphics();
  graphics.presentEachFrame = present;
  graphics.countFill = draw;
  ReachMidPlay(run);
  int drawCalls = 0, quads = 0, frames = 0, stillFrames = 0;
  uint64_t allocations = 0, stillAllocations = 0;
  const size_t walksBefore = run.t.world().typeWalks();
  double filled = 0;
  for ([[maybe_unused]] auto _ : state) {
    const uint64_t allocationsBefore = bench::AllocationCount(), spawnsBefore = Spawns();
    bench::FinishedStep(run);
    const uint64_t made = bench::AllocationCount() - allocationsBefore;
    ++frames;
    allocations += made;
    // Nothing is tapped here; a frame that spawns nothing either is a still frame.
    if (Spawns() == spawnsBefore) {
      ++stillFrames;
      stillAllocations += made;
    }
    drawCalls += graphics.lastFrame().drawCalls;
    quads += graphics.lastFrame().quads;
    filled += graphics.lastFrame().filledPixels;
  }
  const auto perFrame = benchmark::Counter::kAvgIterations;
  state.counters["drawCalls/frame"] = benchmark::Counter(drawCalls, perFrame);
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), perFrame);
  state.counters["allocs/stillFrame"] =
      stillFrames ? static_cast<double>(stillAllocations) / stillFrames : 0.0;
  state.counters["stillFrames%"] = frames ? 100.0 * stillFrames / frames : 0.0;
  state.counters["quads/frame"] = benchmark::Counter(quads, perFrame);
  // Walks of every component to find those of a type: only frames that change what is active make one.
  state.counters["typeWalks/frame"] =
      benchmark::Counter(static_cast<double>(run.t.world().typeWalks() - walksBefore), perFrame);
  if (draw) {
    // Screens' worth of pixels the quads cover: the yardstick is given the same to fill.
    const glm::vec2 screen = glm::vec2(graphics.screen().size()) * graphics.pixelScale();
    state.counters["screensFilled/frame"] = benchmark::Counter(filled / (screen.x * screen.y), perFrame);
  }
}

void GameFrameHeadless(benchmark::State& state) { MeasureFrames(state, false); }
// Drawn and finished: the rasteriser's work is in the frame.
void GameFrameOffscreenGl(benchmark::State& state) { MeasureFrames(state, true); }
// The whole frame as a game shows it: drawn, presented and finished. bare_triangles does the same.
void GameFramePresented(benchmark::State& state) { MeasureFrames(state, true, true); }
// Headless, the CPU column is the main thread's, the game's own work; drawn, it is the whole process's, as
// the rasteriser draws on threads of its own.
BENCHMARK(GameFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameFramePresented)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(GameFrameOffscreenGl)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);

// One iteration: the next level is asked for and its first frame runs. 450 switches go three times round the
// shipped levels. The first round loads and caches what each level needs; the second and third load
// nothing new, so memory that a switch keeps shows as growth in them. Drawn through offscreen GL (argument
// 1) each frame is finished and the figure includes the driver's memory (bare_triangles prints its own);
// headless (0) it is the game's alone.
void LevelSwitch(benchmark::State& state) {
  tests::GameRun run({.level = 1, .draw = state.range(0) == 1});
  bench::FinishedRun(run, 1.0);
  const double before = bench::ResidentMiB();
  double roundEnds[2] = {before, before};
  int switches = 0;
  for ([[maybe_unused]] auto _ : state) {
    auto game = run.game();
    if (game->LevelTotal() >= kShippedLevels) game->SetLevelTotal(0);
    game->NextLevel();
    bench::FinishedStep(run);
    // Read once a round's switches are all done: after 150 and after 300.
    if (++switches % kShippedLevels == 0 && switches / kShippedLevels <= 2)
      roundEnds[switches / kShippedLevels - 1] = bench::ResidentMiB();
  }
  const double after = bench::ResidentMiB();
  state.counters["rssStart_MiB"] = before;
  state.counters["rssGrowth_MiB"] = after - before;
  state.counters["rssGrowth2ndRound_MiB"] = roundEnds[1] - roundEnds[0];
  state.counters["rssGrowth3rdRound_MiB"] = after - roundEnds[1];
  state.counters["rssAfter300_MiB"] = roundEnds[1];
}
BENCHMARK(LevelSwitch)
    ->Arg(0)
    ->Iterations(benchmark::IterationCount{3} * kShippedLevels)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LevelSwitch)
    ->Arg(1)
    ->Iterations(benchmark::IterationCount{3} * kShippedLevels)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
