// art_stage <sprite list> <build/art> <repo root>: rasterises every listed SVG into
// the staging tree, on all cores. The output does not depend on the thread count.
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

#include "stage/rasterise.h"

// Each worker takes jobs from one shared list until it runs out, so the threads need no fixed
// split of the work. A bad manifest ends the run with 1 before any thread starts.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: art_stage <sprites.json> <build/art folder> <repo root>\n");
    return 2;
  }
  std::vector<art::SpriteJob> jobs;
  try {
    jobs = art::ReadManifest(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art_stage: %s\n", e.what());
    return 1;
  }
  const std::filesystem::path build = argv[2];
  // The SVG root is the "svg" folder beside the manifest.
  const art::StageFolders folders{std::filesystem::path(argv[1]).parent_path() / "svg", build / "work",
                                  build / "sprites", argv[3]};
  std::atomic<std::size_t> next{0};
  std::mutex report;
  int failures = 0;
  auto worker = [&] {
    for (std::size_t i; (i = next++) < jobs.size();) {
      try {
        art::Rasterise(jobs[i], folders);
      } catch (const std::exception& e) {
        // The lock guards the plain int as well as the message. The count is read without it only
        // after the joins.
        std::lock_guard lock(report);
        std::fprintf(stderr, "art_stage: %s\n", e.what());
        ++failures;
      }
    }
  };
  std::vector<std::thread> threads;
  // hardware_concurrency may return 0 when the count is unknown; with no worker, nothing would be
  // staged.
  unsigned count = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  std::printf("staged %zu of %zu sprites\n", jobs.size() - std::size_t(failures), jobs.size());
  return failures == 0 ? 0 : 1;
}
