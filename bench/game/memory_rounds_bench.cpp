// Rounds of level switches through the shipped levels with the heap and the engine's tables after each round:
// a switch that keeps something shows as a figure that still grows after the first round, which loads every
// level once. Headless, the GL driver's own memory stays out of the figures; drawn, it is in, and every frame
// is finished before the next.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/game/finished_frames.h"
#include "bench/support/process_memory.h"

namespace {

constexpr int kShippedLevels = 150;

// Once round the shipped levels, each switch followed by its first frame.
void OneRound(tests::GameRun& run) {
  for (int i = 0; i < kShippedLevels; ++i) {
    auto game = run.game();
    if (game->LevelTotal() >= kShippedLevels) game->SetLevelTotal(0);
    game->NextLevel();
    bench::FinishedStep(run);
  }
}

// Args: the number of rounds, and how the frames go: 0 headless, 1 drawn through offscreen GL, 2 drawn and
// presented. Each round's figures are counters, round 0 being the first level.
void LevelRounds(benchmark::State& state) {
  const int rounds = static_cast<int>(state.range(0));
  for ([[maybe_unused]] auto _ : state) {
    tests::GameRun run({.level = 1, .draw = state.range(1) != 0});
    if (state.range(1) == 2) run.graphics()->presentEachFrame = true;
    bench::FinishedRun(run, 1.0);
    for (int round = 0; round <= rounds; ++round) {
      if (round > 0) OneRound(run);
      const std::string suffix = fmt::format("_{}", round);
      state.counters["heap_MiB" + suffix] = bench::HeapInUseMiB();
      state.counters["rss_MiB" + suffix] = bench::ResidentMiB();
      state.counters["objects" + suffix] = static_cast<double>(run.t.world().objectCount());
      state.counters["routines" + suffix] = static_cast<double>(run.t.world().routineCount());
    }
  }
}
BENCHMARK(LevelRounds)->Args({3, 0})->Iterations(1)->Unit(benchmark::kMillisecond);
// Drawn, the CPU column is the whole process's: the rasteriser's threads too.
BENCHMARK(LevelRounds)
    ->Args({3, 1})
    ->Args({3, 2})
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
