// (Header only.) When to kill one run of the game: a seeded plan (a journal mark to aim at and a delay after
// it, or a log line at which the game kills itself), the watch that follows the run's journal to the moment,
// and the name of where the kill fell, read from the journal's last lines.
#pragma once

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <random>
#include <string>

#include "tests/robustness/kill_ledger.h"

namespace kills {

struct Plan {
  std::string anchor = "settled";  // the journal line after which the delay runs
  int delayMs = 0;
  std::string dieAt;  // or: the log line at which the game kills itself
  int dieCount = 1;
  std::string Name() const {
    return dieAt.empty() ? anchor + " +" + std::to_string(delayMs) + " ms" : "self at '" + dieAt + "'";
  }
};

inline Plan DrawPlan(std::mt19937& random) {
  auto below = [&](int n) { return int(random() % uint32_t(n)); };
  const int pick = below(100);
  Plan plan;
  if (pick < 15) {
    // The game logs "Purchase completed" once the grant is saved and before the store lets go of its
    // receipt; "analytics level_win" as the win popup opens; "Purchasing product" as the request goes out.
    static const char* kLines[] = {"Purchase completed", "Purchase completed", "Purchase completed",
                                   "analytics level_win", "Purchasing product"};
    plan.dieAt = kLines[below(5)];
    plan.dieCount = 1 + below(2);
  } else if (pick < 45) {
    plan = {"nearwin", below(700)};  // the last guests board, the win is saved, its popup opens
  } else if (pick < 60) {
    plan = {"winsave", below(300)};  // between the win's save and its popup
  } else if (pick < 85) {
    plan = {"confirm", below(200)};  // between the sheet's yes and the grant, the grant, the receipt
  } else {
    plan = {"settled", below(8000)};
  }
  return plan;
}

inline std::string Describe(int status) {
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "exit " + std::to_string(WEXITSTATUS(status));
}

class Watch {
 public:
  using Clock = std::chrono::steady_clock;
  Watch(Plan plan, Ledger& ledger) : plan_(std::move(plan)), ledger_(ledger) {}

  // Takes a line of this run; false when the start it completes did not pass the ledger's checks.
  bool See(const Entry& e) {
    const auto now = Clock::now();
    if (e.kind == "start") start_ = e;
    if (e.kind == "settled") {
      settled_ = true;
      settledAt_ = now;
      failure = ledger_.Check(start_, e);
    }
    if (!settled_) return true;
    ledger_.Take(e);
    if (plan_.dieAt.empty() && !due_ &&
        (e.kind == plan_.anchor || (e.kind == "mark" && !e.words.empty() && e.words[0] == plan_.anchor)))
      due_ = now + std::chrono::milliseconds(plan_.delayMs);
    if (e.kind == "mark" && !e.words.empty()) last_ = e.words[0];
    if (e.kind == "won" || e.kind == "play" || e.kind == "confirm" || e.kind == "paid") last_ = e.kind;
    return failure.empty();
  }
  bool settled() const { return settled_; }
  // Time to kill: the planned moment, or half a minute after the start if the mark never came.
  bool Due(Clock::time_point now) {
    if (!settled_) return false;
    if (due_ && now >= *due_) return true;
    fallback_ = now - settledAt_ > std::chrono::seconds(30);
    return fallback_;
  }
  std::string Where(int status) const {
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return "not killed: " + Describe(status);
    if (!plan_.dieAt.empty() && !fallback_)
      return "at '" + plan_.dieAt + "'" + (settled_ ? "" : " while starting up");
    if (!settled_) return "while starting up";
    if (fallback_) return "half a minute in: " + Phase();
    return Phase();
  }
  std::string Phase() const {
    if (ledger_.purchaseInFlight()) return "purchase confirmed, not yet paid";
    if (last_ == "paid") return "just after a purchase was paid";
    if (last_ == "nearwin") return "the last guests boarding";
    if (last_ == "winsave") return "win saved, popup not yet open";
    if (last_ == "won") return "win popup open";
    if (last_ == "play") return "mid-level";
    return "settled, before any play";
  }
  std::string failure;

 private:
  Plan plan_;
  Ledger& ledger_;
  Entry start_;
  bool settled_ = false, fallback_ = false;
  Clock::time_point settledAt_;
  std::optional<Clock::time_point> due_;
  std::string last_;
};

}  // namespace kills
