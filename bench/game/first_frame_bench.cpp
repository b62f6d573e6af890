// StartToFirstFrame: each run starts this program again as a child that builds the engine, loads the assets
// and the game scene on the largest level, opens the offscreen GL screen and finishes the first frame; the
// child's own figure, from its main, is the run's time, as bare_triangles counts from its main.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "bench/game/finished_frames.h"
#include "bench/game/first_frame.h"
#include "bench/support/process_memory.h"

namespace bench {

namespace {
constexpr int kLargestLevel = 130;

struct FirstFrame {
  double ms = 0;
  double residentMiB = 0;
};

// Runs one child and reads the last line it printed; nothing when it failed.
std::optional<FirstFrame> StartChild() {
  const std::string command =
      std::filesystem::read_symlink("/proc/self/exe").string() + " " + std::string(kFirstFrameChild);
  FILE* child = ::popen(command.c_str(), "r");
  if (!child) return std::nullopt;
  FirstFrame figures;
  bool read = false;
  char line[256];
  while (std::fgets(line, sizeof line, child)) {
    read = std::sscanf(line, "%lf %lf", &figures.ms, &figures.residentMiB) == 2 || read;
  }
  const int status = ::pclose(child);
  if (status != 0 || !read) return std::nullopt;
  return figures;
}

void StartToFirstFrame(benchmark::State& state) {
  double residentMiB = 0;
  for ([[maybe_unused]] auto _ : state) {
    const std::optional<FirstFrame> start = StartChild();
    if (!start) {
      state.SkipWithError("the child that starts the game failed");
      return;
    }
    state.SetIterationTime(start->ms / 1000);
    residentMiB = start->residentMiB;
  }
  state.counters["rss_MiB"] = residentMiB;
}
BENCHMARK(StartToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace

int FirstFrameChild(std::chrono::steady_clock::time_point started) {
  tests::GameRun run({.level = kLargestLevel, .draw = true});
  FinishFrame(run);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  std::printf("%.3f %.1f\n", ms, ResidentMiB());
  return 0;
}

}  // namespace bench
