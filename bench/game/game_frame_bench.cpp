// The real game scene on its largest level in mid-play: the game's own work per frame (headless, up to the
// batches that would go to the driver), the same frame drawn through offscreen GL, and level switches with
// the memory they leave behind.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "bench/support/allocation_counter.h"
#include "tests/game/game_fixture.h"
#include "tests/game/play_helpers.h"

namespace {

// The level with the most cars on the board.
constexpr int kLargestLevel = 130;
constexpr int kShippedLevels = 150;

double ResidentMiB() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Starts the largest level, sends a few cars off and lets them settle, so the board is half-played.
void ReachMidPlay(tests::GameRun& run) {
  for (int taps = 0; taps < 3; ++taps) {
    const int head = run.game()->listCurrGuest.front()->color;
    if (!tests::TapClearCar(run, [&](const BaseCar& car) { return car.color == head; })) break;
    run.Run(1.0);
  }
  run.Run(4.0);
}

void MeasureFrames(benchmark::State& state, bool draw, bool present = false) {
  tests::GameRun run({.level = kLargestLevel, .draw = draw});
  if (present) run.graphics()->presentEachFrame = true;
  ReachMidPlay(run);
  const uint64_t allocations = bench::AllocationCount();
  int drawCalls = 0, quads = 0;
  for ([[maybe_unused]] auto _ : state) {
    run.Step();
    drawCalls += run.graphics()->lastFrame().drawCalls;
    quads += run.graphics()->lastFrame().quads;
  }
  const uint64_t made = bench::AllocationCount() - allocations;
  const auto perFrame = benchmark::Counter::kAvgIterations;
  state.counters["drawCalls/frame"] = benchmark::Counter(drawCalls, perFrame);
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(made), perFrame);
  state.counters["quads/frame"] = benchmark::Counter(quads, perFrame);
}

void GameFrameHeadless(benchmark::State& state) { MeasureFrames(state, false); }
void GameFrameOffscreenGl(benchmark::State& state) { MeasureFrames(state, true); }
// The whole frame: drawn and presented, so the rasteriser finishes it. bare_triangles --present does the
// same.
void GameFramePresented(benchmark::State& state) { MeasureFrames(state, true, true); }
BENCHMARK(GameFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameFramePresented)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameFrameOffscreenGl)->Unit(benchmark::kMicrosecond);

// From nothing to the game scene's first frame drawn through offscreen GL: engine, assets, scene and screen.
// The process's own start (loading the libraries) is outside; the bare program counts from main as well.
void StartToFirstFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    std::optional<tests::GameRun> run;
    run.emplace(tests::GameOptions{.level = kLargestLevel, .draw = true});
    benchmark::DoNotOptimize(run->graphics()->lastFrame().drawCalls);
    state.PauseTiming();  // tearing down is not part of starting
    run.reset();
    state.ResumeTiming();
  }
  state.counters["rss_MiB"] = ResidentMiB();
}
BENCHMARK(StartToFirstFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

// One iteration: the next level is asked for and its first frame runs. 300 switches go twice round the
// shipped levels, so memory that grows with each switch shows as growth over the run.
void LevelSwitch(benchmark::State& state) {
  tests::GameRun run({.level = 1, .draw = true});
  run.Run(1.0);
  const double before = ResidentMiB();
  double firstRound = before;
  int switches = 0;
  for ([[maybe_unused]] auto _ : state) {
    if (++switches == kShippedLevels) firstRound = ResidentMiB();
    auto game = run.game();
    if (game->LevelTotal() >= kShippedLevels) game->SetLevelTotal(0);
    game->NextLevel();
    run.Step();
  }
  state.counters["rssStart_MiB"] = before;
  state.counters["rssGrowth_MiB"] = ResidentMiB() - before;
  // The second round loads nothing new: growth here is memory a switch keeps.
  state.counters["rssGrowth2ndRound_MiB"] = ResidentMiB() - firstRound;
}
BENCHMARK(LevelSwitch)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
