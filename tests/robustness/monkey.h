// (Header only: the test executable takes only *_test.cpp files.)
// The monkey: a seeded player who taps anywhere on the real game. Each step it picks one thing to do: tap a
// button that a finger could reach (the HUD's, a popup's, the test ad's close, the store's sheet), tap a car
// (often one the head guest could ride), tap a random point, tap quickly several times, hold and let go,
// wait, or leave the game for the background and come back. Frames come with uneven times and now and then a
// long hitch; the run's services fail, fill nothing or go offline as its seed says. The rules of
// monkey_checks.h are checked after every frame, and the player must never be left without anything to tap
// for long.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "framework/registry/main.h"
#include "framework/ui/popup.h"
#include "framework/ui/ui_manager.h"
#include "game/board/guest.h"
#include "tests/robustness/monkey_checks.h"
#include "tests/robustness/monkey_game.h"
#include "tests/robustness/monkey_targets.h"

namespace monkey {

struct Report {
  long frames = 0;
  int wins = 0, losses = 0, popups = 0, purchases = 0, ads = 0, backgrounds = 0;
  std::string services;
  std::string fault;  // the first broken rule, naming the seed and the frame; empty when none broke
  std::set<std::string> logged;  // distinct lines the game logged, for a reader to look over
};

// The services of a run, as services.json says them: some fail, some fill nothing, some are slow or gone.
inline std::string ServicesFor(std::mt19937_64& rng) {
  std::bernoulli_distribution often(0.3), seldom(0.12);
  nlohmann::json config = nlohmann::json::object();
  if (seldom(rng)) config["offline"] = true;
  nlohmann::json fail = nlohmann::json::array(), noFill = nlohmann::json::array();
  for (const char* what : {"analytics", "remoteFetch", "store", "purchase", "adDisplay"})
    if (often(rng)) fail.push_back(what);
  for (const char* format : {"Interstitial", "Rewarded", "AppOpen", "Banner", "MRec"})
    if (often(rng)) noFill.push_back(format);
  if (!fail.empty()) config["fail"] = fail;
  if (!noFill.empty()) config["noFill"] = noFill;
  std::uniform_real_distribution<double> slow(0, 3);
  config["latency"] = {{"ads", slow(rng)}, {"store", slow(rng) / 2}, {"remoteConfig", slow(rng)}};
  if (seldom(rng)) config["deferPurchases"] = true;
  return config.dump();
}

class Monkey {
 public:
  // Longer than any wait the game makes a player sit through (a test ad's countdown, a slow store).
  static constexpr double kNothingToTapLimit = 20;

  Monkey(uint64_t seed, long frames) : seed_(seed), frames_(frames), rng_(seed) {
    report_.services = ServicesFor(rng_);
    // Half the runs start among the short first levels, which random play can win.
    const int level = std::uniform_int_distribution<int>(1, Uniform(0, 1) < 0.5 ? 6 : 160)(rng_);
    const glm::ivec2 screens[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}};
    game_ = std::make_unique<MonkeyGame>(level, screens[std::uniform_int_distribution<int>(0, 2)(rng_)],
                                         report_.services);
    const int fps[] = {30, 60, 60, 90, 120, 144};
    baseFrame_ = 1.0 / fps[std::uniform_int_distribution<int>(0, 5)(rng_)];
    levels_ = std::make_unique<LevelWatch>(*game_->run.game());
  }

  Report Run() {
    while (report_.frames < frames_ && report_.fault.empty()) Act();
    KeepLog();
    return report_;
  }

 private:
  GamePlay& game() { return *game_->run.game(); }
  template <class T>
  T Pick(const std::vector<T>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng_)];
  }
  double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

  void Act() {
    const double roll = Uniform(0, 1);
    const glm::ivec2 screen = game_->screen();
    if (roll < 0.15) {
      if (auto button = FirstReachable(CandidateButtons(screen))) return Tap(*button);
    } else if (roll < 0.65) {
      if (auto car = ChooseCar(screen)) return Tap(*car);
      // Nothing of the board can be tapped: something covers it, which a player would most likely close.
      if (auto button = FirstReachable(CandidateButtons(screen))) return Tap(*button);
    } else if (roll < 0.70) {
      return Tap({Uniform(0, screen.x), Uniform(0, screen.y)});
    } else if (roll < 0.75) {
      return Burst(screen);
    } else if (roll < 0.80) {
      return Hold({Uniform(0, screen.x), Uniform(0, screen.y)});
    } else if (roll < 0.805) {
      ++report_.backgrounds;
      game_->VisitBackground(Uniform(0.5, 90));
      Frame();
      return;
    }
    Wait(Uniform(0.05, roll < 0.95 ? 1.0 : 5.0));
  }

  // A random one of the targets that a tap would reach.
  std::optional<glm::vec2> FirstReachable(std::vector<Target> targets) {
    std::shuffle(targets.begin(), targets.end(), rng_);
    for (const Target& t : targets)
      if (Reachable(t)) return t.screen;
    return std::nullopt;
  }

  // Often a car the head guest could ride, and often one whose way out is clear, so that levels get played
  // to their ends and not only lost.
  std::optional<glm::vec2> ChooseCar(glm::ivec2 screen) {
    std::vector<Target> cars = CandidateCars(game(), screen);
    if (!game().listCurrGuest.empty() && Uniform(0, 1) < 0.8) {
      const int wanted = game().listCurrGuest.front()->color;
      const bool clearOnly = Uniform(0, 1) < 0.6;
      std::vector<Target> matching;
      for (const Target& c : cars)
        if (c.car->color == wanted && (!clearOnly || IsClearAtRest(*c.car))) matching.push_back(c);
      if (auto car = FirstReachable(matching)) return car;
    }
    return FirstReachable(cars);
  }
  // Whether a board car resting in its place has a clear way out; the test leaves the board as it was.
  static bool IsClearAtRest(BaseCar& car) {
    if (car.IDGate >= 0 || car.tween.IsActive()) return false;
    const bool clear = car.CheckMove(true);
    car.SetEnableCollier(true);
    return clear;
  }

  void Tap(glm::vec2 at) {
    engine::InputState& input = *game_->run.input;
    input.QueuePointer(engine::PointerAction::Move, at);
    input.QueuePointer(engine::PointerAction::Down, at);
    input.QueuePointer(engine::PointerAction::Up, at);
    Frame();
  }

  // Quick taps on whatever can be tapped, one a frame and now and then two in one frame.
  void Burst(glm::ivec2 screen) {
    const int taps = std::uniform_int_distribution<int>(2, 8)(rng_);
    for (int i = 0; i < taps && report_.fault.empty(); ++i) {
      std::vector<Target> targets = CandidateCars(game(), screen);
      const std::vector<Target> buttons = CandidateButtons(screen);
      targets.insert(targets.end(), buttons.begin(), buttons.end());
      const glm::vec2 at =
          targets.empty() ? glm::vec2(Uniform(0, screen.x), Uniform(0, screen.y)) : Pick(targets).screen;
      if (Uniform(0, 1) < 0.2 && !targets.empty()) {
        engine::InputState& input = *game_->run.input;
        const glm::vec2 second = Pick(targets).screen;
        input.QueuePointer(engine::PointerAction::Move, second);
        input.QueuePointer(engine::PointerAction::Down, second);
        input.QueuePointer(engine::PointerAction::Up, second);
      }
      Tap(at);
    }
  }

  void Hold(glm::vec2 at) {
    engine::InputState& input = *game_->run.input;
    input.QueuePointer(engine::PointerAction::Move, at);
    input.QueuePointer(engine::PointerAction::Down, at);
    const int frames = std::uniform_int_distribution<int>(2, 40)(rng_);
    const int away =
        Uniform(0, 1) < 0.1 ? frames / 2 : -1;  // sometimes the finger is down as the game leaves
    for (int i = 0; i < frames && report_.fault.empty(); ++i) {
      if (i == away) {
        ++report_.backgrounds;
        game_->VisitBackground(Uniform(0.5, 30));
      }
      at += glm::vec2(Uniform(-30, 30), Uniform(-30, 30));
      input.QueuePointer(engine::PointerAction::Move, at);
      Frame();
    }
    input.QueuePointer(engine::PointerAction::Up, at);
    Frame();
  }

  void Wait(double seconds) {
    for (double s = 0; s < seconds && report_.fault.empty() && report_.frames < frames_;) s += Frame();
  }

  // One frame of an uneven length; returns its length.
  double Frame() {
    const double roll = Uniform(0, 1);
    double dt = baseFrame_ * Uniform(0.8, 1.25);
    if (roll < 0.002) {
      dt = Uniform(0.5, 3);  // a long hitch
    } else if (roll < 0.05) {
      dt = Uniform(1.0 / 144, 1.0 / 10);
    }
    game_->run.t.Step(dt);
    ++report_.frames;
    AfterFrame(dt);
    return dt;
  }

  void AfterFrame(double dt) {
    Count();
    const Board board = BoardOf(game());
    std::optional<std::string> broken = CheckSeats(game(), board);
    if (!broken) broken = CheckSlots(game(), board);
    if (!broken && report_.frames % 8 == 0) broken = CheckListed(game());
    if (!broken) broken = CheckCoins();
    if (!broken) broken = levels_->Check(game());
    if (!broken) broken = queue_.Check(game(), engine::World::Current().clock().deltaTime());
    if (!broken) broken = CheckSomethingToTap(dt);
    if (broken)
      report_.fault = fmt::format("seed {}, frame {} (level {}): {}\n{}", seed_, report_.frames,
                                  game().LevelTotal(), *broken, DescribePlay(game()));
    if (report_.frames % 1000 == 0) ForgetRecords();
    if (report_.frames % 25000 == 0)  // a long run shows how far it has come
      std::fprintf(stderr, "monkey seed %llu: frame %ld, %d wins, %d losses\n",
                   static_cast<unsigned long long>(seed_), report_.frames, report_.wins, report_.losses);
  }

  std::optional<std::string> CheckSomethingToTap(double dt) {
    idle_ += dt;
    if (report_.frames % 16 != 0) return std::nullopt;
    const glm::ivec2 screen = game_->screen();
    if (FirstReachable(CandidateButtons(screen)) || FirstReachable(CandidateCars(game(), screen))) {
      idle_ = 0;
      return std::nullopt;
    }
    if (idle_ < kNothingToTapLimit) return std::nullopt;
    return fmt::format("nothing to tap for {:.1f} s", idle_);
  }

  // The tallies: popups that opened, advertisements that came on screen, purchases confirmed, losses.
  void Count() {
    report_.wins = levels_->wins;
    std::set<const Zorv::Popup*> showing;
    for (const auto& popup : Main::UI()->GetAllPopups())
      if (popup && popup->IsShowing()) showing.insert(popup.get());
    for (const auto* popup : showing)
      if (!showingPopups_.count(popup)) ++report_.popups;
    showingPopups_ = std::move(showing);
    const bool adUp = game_->services().localMediation().showing().has_value();
    if (adUp && !adUp_) ++report_.ads;
    adUp_ = adUp;
    const size_t open = game_->services().localBilling().openTransactions();
    if (open > openPurchases_) report_.purchases += int(open - openPurchases_);
    openPurchases_ = open;
    const bool lossPending = game().lossPending();
    if (lossPending && !lossPending_) ++report_.losses;
    lossPending_ = lossPending;
  }

  // The captured sounds and log would grow without end over a long run.
  void ForgetRecords() {
    game_->run.t.sounds().Clear();
    KeepLog();
    game_->run.t.log().Clear();
  }
  // The game's own complaints; the services' chatter and the analytics echo are left out.
  void KeepLog() {
    for (const std::string& line : game_->run.t.log().lines()) {
      if (line.starts_with("[NeravSDK]") || line.starts_with("[Attribution]") ||
          line.starts_with("analytics "))
        continue;
      if (report_.logged.size() < 40) report_.logged.insert(line);
    }
  }

  uint64_t seed_;
  long frames_;
  std::mt19937_64 rng_;
  std::unique_ptr<MonkeyGame> game_;
  std::unique_ptr<LevelWatch> levels_;
  QueueWatch queue_;
  double baseFrame_ = 1.0 / 60;
  double idle_ = 0;
  Report report_;
  std::set<const Zorv::Popup*> showingPopups_;
  bool adUp_ = false;
  size_t openPurchases_ = 0;
  bool lossPending_ = false;
};

}  // namespace monkey
