// Renders every model sprite into the staging tree, then writes the car tables and the contact sheets.
//   models --sprites build/art/sprites --car-data assets/Data/CarData.json --sheet build/art/contact_models
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/art/models/src/board_preview.h"
#include "tools/art/models/src/car_tables.h"
#include "tools/art/models/src/contact_sheet.h"
#include "tools/art/models/src/png_out.h"
#include "tools/art/models/src/sprite.h"

namespace {

struct Options {
  std::string sprites = "build/art/sprites", car_data = "assets/Data/CarData.json", sheet, preview;
  // Left empty, it matches every path.
  std::string only;  // render only sprites whose path starts with this
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i], value = argv[i + 1];
    if (key == "--sprites")
      o.sprites = value;
    else if (key == "--car-data")
      o.car_data = value;
    else if (key == "--sheet")
      o.sheet = value;
    else if (key == "--preview")
      o.preview = value;
    else if (key == "--only")
      o.only = value;
    else
      return false;
  }
  // Flags come in pairs after the program name, so an even argc means a flag without its value.
  // The loop stops before such a flag, and this test rejects it. No arguments at all is valid and
  // keeps the defaults.
  return argc % 2 == 1;
}

// Shared by all workers: the other fields are changed only while lock is held, and main reads them
// after the threads have joined.
struct Totals {
  std::mutex lock;
  std::vector<models::SheetEntry> entries;
  long trimmed_area = 0;
  int count = 0, at_edge = 0;
};

void keep(const Options& o, std::vector<models::Sprite>& sprites, Totals& totals) {
  for (auto& sprite : sprites) {
    if (sprite.path.rfind(o.only, 0) != 0) continue;
    // Writing and trimming work on the caller's own sprite, so they stay outside the lock and
    // workers can do them in parallel.
    models::write_sprite(o.sprites, sprite);
    models::TrimBox box = models::trim_box(sprite.image);
    std::lock_guard guard(totals.lock);
    totals.trimmed_area += box.area();
    totals.count++;
    if (box.touches_edge(sprite.image)) {
      totals.at_edge++;
      std::fprintf(stderr, "warning: %s touches its image edge and may be cut off\n", sprite.path.c_str());
    }
    // The move comes last because the edge test and the warning still read the sprite. Images are
    // held in memory only when a sheet or preview will use them; their order follows whichever
    // worker finishes first.
    if (!o.sheet.empty() || !o.preview.empty()) totals.entries.push_back({std::move(sprite), box});
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: models [--sprites DIR] [--car-data FILE] [--sheet FILE_STEM] [--preview FILE_STEM] "
                 "[--only PREFIX]\n");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  std::vector<models::SpriteJob> jobs;
  models::add_car_jobs(jobs);
  models::add_guest_jobs(jobs);
  models::add_scene_jobs(jobs);
  models::add_flat_jobs(jobs);

  Totals totals;
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto worker = [&] {
    // Each next++ claims one index, so no job runs twice. The job list must be complete before the
    // threads start, since they read it without a lock.
    for (size_t i; (i = next++) < jobs.size() && !failed;) try {
        const std::string& family = jobs[i].family;
        // Either string may be the longer one. "Garage" selects the family "Garage/CounterBg",
        // while "Guests/1" must still run the whole "Guests" family, and keep() then drops the
        // paths that don't match.
        if (family.rfind(options.only, 0) != 0 && options.only.rfind(family, 0) != 0) continue;
        auto sprites = jobs[i].run();
        keep(options, sprites, totals);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        // Stops workers from starting further jobs; those already running finish. Catching here
        // matters, as an exception leaving a thread's function would end the program.
        failed = true;
      }
  };
  unsigned thread_count = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < thread_count; t++) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  if (failed) return 1;
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  try {
    // Written even when --only limits the sprites; an empty --car-data value skips it.
    if (!options.car_data.empty()) models::write_car_tables(options.car_data);
    if (!options.preview.empty()) models::write_board_preview(options.preview, totals.entries);
    if (!options.sheet.empty()) models::write_contact_sheets(options.sheet, totals.entries);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
  std::printf("%d sprites in %.2f s on %u threads; trimmed area %ld px (%.2f Mpx)%s\n", totals.count, seconds,
              thread_count, totals.trimmed_area, double(totals.trimmed_area) / 1e6,
              totals.at_edge ? "; some touch their edge" : "");
  // A sprite touching its edge fails the run, though all outputs have been written by now.
  return totals.at_edge ? 1 : 0;
}
