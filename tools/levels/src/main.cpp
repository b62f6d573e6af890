// levels_tool: writes the two level sets with their solutions, checks them, and draws them.
//   levels_tool assets [--seed N] [--threads N] [--car-data FILE]
//                                                  make all 300 levels (run from the repo root)
//   levels_tool check                              check the written levels against the rules
//   levels_tool one <NewLevels|EasyLevels> <N>     make one level and describe it
//   levels_tool capacity                           the most cars each family's figure holds
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "board_model.h"
#include "car_shapes.h"
#include "generator.h"
#include "layout.h"
#include "level_json.h"
#include "pictures.h"
#include "rules_check.h"

using namespace levels;

namespace {

// The default seed for assets, and the one that run_one makes its level from.
constexpr uint64_t kSeed = 20261229;
const char* kCarData = "assets/Data/CarData.json";

std::string level_path(LevelSet set, int n) {
  return "assets/level/" + set_name(set) + "/Level" + std::to_string(n) + ".json";
}
std::string solution_path(LevelSet set, int n) {
  return "tests/levels/solutions/" + set_name(set) + "/Level" + std::to_string(n) + ".json";
}

struct Job {
  LevelSet set;
  int number;
};

// Makes both sets in parallel. The jobs list the normal set first and then the easy one, and the
// result keeps that order. The table, the band summary and run_assets work out set and number from
// the index alone, so a change of order here has to be made there too.
std::vector<MadeLevel> make_all(uint64_t seed, int threads) {
  std::vector<Job> jobs;
  for (LevelSet set : {LevelSet::normal, LevelSet::easy})
    for (int n = 1; n <= kLevelsPerSet; ++n) jobs.push_back({set, n});
  std::vector<MadeLevel> made(jobs.size());
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      // The atomic counter hands each index to one worker, which writes only that slot of made.
      // The vector has its full size before the threads start, so no lock is needed, and the order
      // of the results does not depend on which thread finishes first.
      for (size_t i; (i = next++) < jobs.size();) made[i] = make_level(jobs[i].set, jobs[i].number, seed);
    });
  for (auto& t : pool) t.join();
  return made;
}

// A text that is equal for levels whose cars have the same positions and sizes in the same list
// order. Positions are cut to hundredths, so 1.234 becomes 123. Colour and direction are left out:
// two levels that differ only in those count as the same layout.
std::string layout_key(const Level& level) {
  std::string key;
  for (const auto& c : level.cars)
    key += std::to_string(int(c.pos.x * 100)) + "," + std::to_string(int(c.pos.y * 100)) + "," +
           std::to_string(c.size) + ";";
  return key;
}

void print_table(const std::vector<MadeLevel>& made, LevelSet only = LevelSet::normal, int first_number = 0) {
  std::printf("%-10s %5s %-12s %5s %4s %3s %3s %3s %6s %11s %8s %5s\n", "set", "level", "family", "cars",
              "col", "gar", "blt", "mys", "guests", "goal", "attent.", "care.");
  for (size_t i = 0; i < made.size(); ++i) {
    const MadeLevel& m = made[i];
    // With first_number above 0 the list is a run of levels from the set `only`. Otherwise it is
    // the full list from make_all, where index kLevelsPerSet + 2 is level 3 of the easy set.
    LevelSet set = first_number > 0 ? only : i < kLevelsPerSet ? LevelSet::normal : LevelSet::easy;
    int number = first_number > 0 ? first_number + int(i) : int(i % kLevelsPerSet) + 1;
    std::map<int, int> colours;
    int mystery = 0, cars = int(all_cars(m.level).size());
    for (const auto& c : all_cars(m.level)) colours[c.colour]++, mystery += c.mystery;
    std::printf("%-10s %5d %-12s %5d %4d %3d %3d %3d %6d  %3.0f-%3.0f%% %7.1f%% %4.1f%%%s\n",
                set_name(set).c_str(), number, m.family.c_str(), cars, int(colours.size()),
                int(m.level.garages.size()), int(m.level.belts.size()), mystery, int(m.level.guests.size()),
                m.goal.min_win * 100, m.goal.max_win * 100, m.grade.attentive * 100, m.grade.careless * 100,
                m.in_band ? "" : "  (outside the goal)");
  }
}

// The band a level is graded in, for the summary: the hard fifth levels of the normal set apart.
std::string band_of(LevelSet set, int n) {
  std::string name = set_name(set) + " ";
  // This test has to come before the ranges, or level 15 would land in 6 to 20. Level 5 is below
  // 10 and stays in 1 to 5.
  if (set == LevelSet::normal && n >= 10 && n % 5 == 0) return name + "every fifth from 10";
  if (n <= 5) return name + "1 to 5";
  if (n <= 20) return name + "6 to 20";
  if (n <= 60) return name + "21 to 60";
  return name + "61 to 150";
}

void print_band_summary(const std::vector<MadeLevel>& made) {
  struct Sum {
    // The minimums start high and the maximums low, so that the first level replaces them. Win
    // rates are shares from 0 to 1, so 1 is high enough for min_win.
    int levels = 0, min_cars = 1 << 20, max_cars = 0;
    double min_win = 1, max_win = 0, total = 0, most_careless = 0;
  };
  std::map<std::string, Sum> bands;
  // The map sorts by name, which would put "21 to 60" ahead of "6 to 20". This list keeps the
  // bands in the order they first appear, for printing.
  std::vector<std::string> order;
  for (size_t i = 0; i < made.size(); ++i) {
    LevelSet set = i < kLevelsPerSet ? LevelSet::normal : LevelSet::easy;
    std::string band = band_of(set, int(i % kLevelsPerSet) + 1);
    if (!bands.count(band)) order.push_back(band);
    Sum& b = bands[band];
    int cars = int(all_cars(made[i].level).size());
    const Grade& g = made[i].grade;
    b.levels++, b.total += g.attentive;
    b.min_cars = std::min(b.min_cars, cars), b.max_cars = std::max(b.max_cars, cars);
    b.min_win = std::min(b.min_win, g.attentive), b.max_win = std::max(b.max_win, g.attentive);
    b.most_careless = std::max(b.most_careless, g.careless);
  }
  std::printf(
      "\n| band | levels | cars | attentive wins: range, mean | careless wins: most "
      "|\n|---|---|---|---|---|\n");
  for (const auto& name : order) {
    const Sum& b = bands[name];
    std::printf("| %s | %d | %d to %d | %.1f to %.1f %%, %.1f %% | %.1f %% |\n", name.c_str(), b.levels,
                b.min_cars, b.max_cars, b.min_win * 100, b.max_win * 100, b.total / b.levels * 100,
                b.most_careless * 100);
  }
}

// Makes all levels, then goes through them in order to check, write and collect them for the
// pictures. A level that breaks a rule is still written and drawn, so that it can be looked at;
// the problem count only changes the exit code.
int run_assets(uint64_t seed, int threads) {
  auto start = std::chrono::steady_clock::now();
  std::vector<MadeLevel> made = make_all(seed, threads);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::map<std::string, std::string> seen;
  int problems = 0;
  std::vector<Level> sheet[2];
  std::vector<std::string> labels[2];
  PlotSeries attentive{"NewLevels attentive", {}, hex_colour(0x2F6FE0)},
      careless{"NewLevels careless", {}, hex_colour(0xFF7710)},
      easy{"EasyLevels attentive", {}, hex_colour(0x2CB070)};
  std::vector<LevelGoal> goals;
  for (size_t i = 0; i < made.size(); ++i) {
    LevelSet set = i < kLevelsPerSet ? LevelSet::normal : LevelSet::easy;
    int n = int(i % kLevelsPerSet) + 1;
    const MadeLevel& m = made[i];
    // An empty board list marks a level that could not be made. It counts as a problem, and no
    // files are written for it.
    if (m.level.cars.empty()) {
      std::fprintf(stderr, "%s level %d: no level could be made\n", set_name(set).c_str(), n);
      ++problems;
      continue;
    }
    for (const auto& p : rule_problems(m.level))
      std::fprintf(stderr, "%s level %d: %s\n", set_name(set).c_str(), n, p.c_str()), ++problems;
    // The set name is part of the key, so a layout may appear once in each set without being
    // reported.
    std::string key = set_name(set) + layout_key(m.level);
    if (seen.count(key))
      std::fprintf(stderr, "%s level %d repeats the layout of %s\n", set_name(set).c_str(), n,
                   seen[key].c_str()),
          ++problems;
    seen[key] = std::to_string(n);
    // n > 1 keeps i - 1 in range and stops the first easy level from being compared with the last
    // normal one.
    if (n > 1 && made[i - 1].family == m.family)
      std::fprintf(stderr, "%s level %d has the family of the level before it\n", set_name(set).c_str(), n),
          ++problems;
    write_file(level_path(set, n), level_to_json(m.level));
    write_file(solution_path(set, n), solution_to_json(m.level, m.taps));
    // The comparison serves as the index: false is 0 for the normal set, true is 1 for the easy
    // set.
    sheet[set == LevelSet::easy].push_back(m.level);
    labels[set == LevelSet::easy].push_back(std::to_string(n) + " " + m.family);
    if (set == LevelSet::normal) {
      attentive.values.push_back(m.grade.attentive);
      careless.values.push_back(m.grade.careless);
      goals.push_back(m.goal);
    } else {
      easy.values.push_back(m.grade.attentive);
    }
  }
  print_table(made);
  print_band_summary(made);
  write_contact_sheet(sheet[0], labels[0], "build/tools/levels/contact_NewLevels.png", 15, 11);
  write_contact_sheet(sheet[1], labels[1], "build/tools/levels/contact_EasyLevels.png", 15, 11);
  write_difficulty_plot({attentive, careless, easy}, goals, "docs/levels-difficulty.png");
  std::printf("made %zu levels in %.1f s with %d threads; %d problems\n", made.size(), seconds, threads,
              problems);
  return problems == 0 ? 0 : 1;
}

// Checks the files on disk rather than freshly made levels. A file that cannot be read throws out
// of the loop to main, so the check ends there, while broken rules are counted and the loop goes
// on.
int run_check() {
  int problems = 0;
  for (LevelSet set : {LevelSet::normal, LevelSet::easy})
    for (int n = 1; n <= kLevelsPerSet; ++n) {
      Level level = level_from_json_file(level_path(set, n));
      for (const auto& p : rule_problems(level))
        std::fprintf(stderr, "%s: %s\n", level_path(set, n).c_str(), p.c_str()), ++problems;
    }
  std::printf("%d problems\n", problems);
  return problems == 0 ? 0 : 1;
}

// Any set text other than EasyLevels selects the normal set. Rule problems are printed but do not
// change the exit code.
int run_one(const std::string& set_text, int n) {
  LevelSet set = set_text == "EasyLevels" ? LevelSet::easy : LevelSet::normal;
  MadeLevel m = make_level(set, n, kSeed);
  print_table({m}, set, n);
  std::printf("attempts %d\n", m.attempts);
  for (const auto& p : rule_problems(m.level)) std::printf("problem: %s\n", p.c_str());
  write_contact_sheet({m.level}, {std::to_string(n) + " " + m.family}, "build/tools/levels/one.png", 1, 40);
  return 0;
}

}  // namespace

// Exit codes: 0 when the command succeeds, 1 when problems were found or an exception arrived
// here, 2 when the command is not understood.
int main(int argc, char** argv) {
  try {
    std::string command = argc > 1 ? argv[1] : "assets";
    uint64_t seed = kSeed;
    int threads = int(std::thread::hardware_concurrency());
    std::string car_data = kCarData;
    // The bound i + 1 < argc means that a flag has a value after it, and ++i steps over that
    // value. Words that match no flag, such as the set and number of `one`, are passed over.
    for (int i = 2; i + 1 < argc; ++i) {
      std::string a = argv[i];
      if (a == "--seed")
        seed = std::strtoull(argv[++i], nullptr, 10);
      else if (a == "--threads")
        threads = std::max(1, std::atoi(argv[++i]));
      else if (a == "--car-data")
        car_data = argv[++i];
    }
    use_car_data_if_present(car_data);
    if (command == "assets") return run_assets(seed, threads);
    if (command == "check") return run_check();
    if (command == "capacity") {
      for (const auto& f : families())
        for (double top : {kLotTop, kLotTopWithBelt}) {
          LayoutRequest req;
          req.lot_top = top;
          int most = 0;
          for (double scale : {1.0, 1.2, 1.5}) {
            // A fresh generator with the same seed for each build makes the counts repeatable and
            // keeps one scale from affecting the next.
            Rng rng(7);
            most = std::max(most, int(f.build(req, scale, rng).size()));
          }
          std::printf("%-12s top %5.1f: %d cars\n", f.name.c_str(), top, most);
        }
      return 0;
    }
    if (command == "one" && argc > 3) return run_one(argv[2], std::atoi(argv[3]));
    std::fprintf(stderr,
                 "usage: levels_tool assets [--seed N] [--threads N] [--car-data FILE] | check | one <set> "
                 "<n> | capacity\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "levels_tool: %s\n", e.what());
    return 1;
  }
}
