// The game's benchmarks; or, with bench::kFirstFrameChild, one start of the game timed from here.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/game/first_frame.h"

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  if (argc == 2 && argv[1] == bench::kFirstFrameChild) return bench::FirstFrameChild(started);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
