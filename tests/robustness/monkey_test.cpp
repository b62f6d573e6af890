// The monkey on the real game: seeded runs of random taps, waits, hitches and trips to the background over
// failing services, with the game's rules checked after every frame.
//
// By default a few short seeds run; TOZZLE_MONKEY_SEED and TOZZLE_MONKEY_FRAMES run one seed for as long
// as asked instead (for the long runs by hand, e.g. under the sanitize preset):
//   TOZZLE_MONKEY_SEED=7 TOZZLE_MONKEY_FRAMES=250000 build/sanitize/tests/robustness_tests
//   tests/robustness/monkey_long.sh 2000000 8      (eight seeds in parallel, 2 million frames in all)
#include "tests/robustness/monkey.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace monkey {
namespace {

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value < 0) {
    ADD_FAILURE() << name << "=" << text << ": not a whole number of at least 0";
    return fallback;
  }
  return value;
}

void RunAndPrint(uint64_t seed, long frames) {
  const auto start = std::chrono::steady_clock::now();
  const Report report = Monkey(seed, frames).Run();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "monkey seed %llu: %ld frames in %.1f s, %d wins, %d losses, %d popups opened, %d purchases, "
      "%d ads shown, %d trips to the background; services %s\n",
      static_cast<unsigned long long>(seed), report.frames, seconds, report.wins, report.losses,
      report.popups, report.purchases, report.ads, report.backgrounds, report.services.c_str());
  for (const std::string& line : report.logged) std::printf("  logged: %s\n", line.c_str());
  std::fflush(stdout);
  EXPECT_EQ(report.fault, "");
  EXPECT_GE(report.frames, frames);
}

class MonkeyTest : public ::testing::TestWithParam<uint64_t> {};

TEST_P(MonkeyTest, TheRulesHoldWhateverIsTapped) {
  if (std::getenv("TOZZLE_MONKEY_SEED")) GTEST_SKIP() << "the seed from the environment runs instead";
  RunAndPrint(GetParam(), EnvNumber("TOZZLE_MONKEY_FRAMES", 1500));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1, 2, 3));

TEST(MonkeyRun, TheSeedFromTheEnvironment) {
  const long seed = EnvNumber("TOZZLE_MONKEY_SEED", -1);
  if (seed < 0) GTEST_SKIP() << "set TOZZLE_MONKEY_SEED to run one seed";
  RunAndPrint(uint64_t(seed), EnvNumber("TOZZLE_MONKEY_FRAMES", 3000));
}

}  // namespace
}  // namespace monkey
