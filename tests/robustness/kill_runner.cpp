// Kills the game again and again on one data folder and checks each start against what the game had shown
// before: every level shown as won is still won, every purchase is granted, none twice. The moments are
// drawn from a seed, most of them in the frames around a win and around a purchase.
//
//   kill_runner --target build/release/kill_target --assets assets [--kills 200] [--seed 1] [--work DIR]
//   kill_runner ... --die-at "Purchase completed"   every run buys coins at once and dies at that line
//
// Exits 0 when every start passed; prints one line per kill and a table of where the kills fell.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <thread>

#include "tests/robustness/kill_ledger.h"
#include "tests/robustness/kill_plan.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  pid_t pid = -1;
  int status = 0;
  bool exited = false;
};

pid_t Start(const std::vector<std::string>& args, const std::filesystem::path& log) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
  dup2(fd, 1);
  dup2(fd, 2);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

bool Exited(Run& run) {
  if (!run.exited && waitpid(run.pid, &run.status, WNOHANG) == run.pid) run.exited = true;
  return run.exited;
}

// Reads the journal's new lines as they come.
class Follower {
 public:
  explicit Follower(std::filesystem::path file) : file_(std::move(file)) {}
  // The entries since the last call.
  std::vector<kills::Entry> Poll() {
    std::vector<kills::Entry> fresh;
    const std::vector<kills::Entry> all = kills::ReadJournal(file_);
    for (size_t i = seen_; i < all.size(); ++i) fresh.push_back(all[i]);
    seen_ = all.size();
    return fresh;
  }

 private:
  std::filesystem::path file_;
  size_t seen_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::string target, assets, work;
  int kills = 200;
  uint32_t seed = 1;
  double speed = 4;
  std::string dieAt;
  CLI::App cli("Seeded kills of the game on one data folder");
  cli.add_option("--target", target)->required();
  cli.add_option("--assets", assets)->required();
  cli.add_option("--kills", kills);
  cli.add_option("--seed", seed);
  cli.add_option("--speed", speed);
  cli.add_option("--die-at", dieAt, "every run buys a coin pack first and kills itself at this log line");
  cli.add_option("--work", work, "kept afterwards (default: a fresh folder, removed when all passed)");
  CLI11_PARSE(cli, argc, argv);

  const bool keep = !work.empty();
  if (work.empty()) work = std::filesystem::temp_directory_path() / ("kill." + std::to_string(getpid()));
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  const std::filesystem::path journal = std::filesystem::path(work) / "journal.txt";
  Follower follower(journal);
  kills::Ledger ledger;
  std::mt19937 random(seed);
  std::map<std::string, int> where;
  int failed = 0;
  const auto began = Clock::now();

  for (int k = 0; k <= kills; ++k) {
    const bool last = k == kills;  // the last start is only checked
    kills::Plan plan = last ? kills::Plan{} : kills::DrawPlan(random);
    if (!dieAt.empty() && !last) plan = {"settled", 0, dieAt, 1};
    std::vector<std::string> args = {target,
                                     "--assets",
                                     assets,
                                     "--data",
                                     work + "/data",
                                     "--journal",
                                     journal.string(),
                                     "--seed",
                                     std::to_string(seed * 1000 + k),
                                     "--speed",
                                     std::to_string(speed)};
    if (!dieAt.empty()) args.emplace_back("--buy-first");
    if (!plan.dieAt.empty()) {
      args.insert(args.end(), {"--die-at", plan.dieAt, "--die-count", std::to_string(plan.dieCount)});
    }
    Run run{Start(args, std::filesystem::path(work) / "target.log")};
    kills::Watch watch(plan, ledger);
    std::string failure;
    const auto started = Clock::now();
    while (failure.empty()) {
      for (const kills::Entry& e : follower.Poll())
        if (!watch.See(e)) failure = watch.failure;
      if (watch.Due(Clock::now()) || (last && watch.settled())) break;
      if (Exited(run)) break;
      if (!watch.settled() && Clock::now() - started > std::chrono::seconds(60))
        failure = "it did not start within 60 s";
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!Exited(run)) kill(run.pid, SIGKILL);
    waitpid(run.pid, &run.status, 0);
    for (const kills::Entry& e : follower.Poll()) watch.See(e);
    const bool killed = WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL;
    if (failure.empty() && !killed) failure = "it ended by itself (" + kills::Describe(run.status) + ")";
    const std::string fell = last ? "(the last start, only checked)" : watch.Where(run.status);
    if (!last) ++where[fell];
    std::printf("run %3d: start %-4s  kill %-30s -> %s\n", k + 1, failure.empty() ? "ok" : "FAIL",
                last ? "" : plan.Name().c_str(), fell.c_str());
    if (!failure.empty()) std::printf("         %s\n", failure.c_str());
    std::fflush(stdout);
    if (!failure.empty()) ++failed;
  }

  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  std::printf("\n%d kills in %.0f s, %d failed starts; levels won: %d\n", kills, seconds, failed,
              ledger.maxWon());
  for (const auto& [place, count] : where) std::printf("  %4d  %s\n", count, place.c_str());
  if (failed == 0 && !keep) std::filesystem::remove_all(work);
  if (failed) std::printf("journal and logs kept in %s\n", work.c_str());
  return failed == 0 ? 0 : 1;
}
