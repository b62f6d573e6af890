// The game that gets killed: it starts as the shipped executable does on a data folder, journals what the
// store and the preferences hold, waits until the store has delivered what an earlier run left open, and
// then plays levels by their winning tap orders and buys products through the shop and the no-ads offer, in
// an order drawn from its seed, until it is killed.
//
//   kill_target --assets DIR --data DIR --journal FILE [--seed N] [--speed X] [--die-at TEXT [--die-count N]]
//               [--buy-first]
//
// --die-at: the process sends itself SIGKILL at the Nth log line that holds TEXT, for moments too short to
// hit from outside (between a grant's save and the store's receipt, say).
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "sdk/purchases/iap_manager.h"
#include "tests/game/solution_player.h"
#include "tests/robustness/kill_game.h"
#include "tests/robustness/kill_shopper.h"

namespace {

// The transaction ids the store keeps open in the data folder, comma-separated.
std::string OpenTransactions(const std::filesystem::path& data) {
  std::ifstream in(data / "pending_purchases.json");
  const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
  std::string ids;
  if (!stored.is_object() || !stored.contains("open") || !stored["open"].is_array()) return ids;
  for (const auto& entry : stored["open"]) {
    if (!ids.empty()) ids += ",";
    ids += entry.value("transactionId", "?");
  }
  return ids;
}

void DieAtLogLine(const std::string& text, int count) {
  static std::string wanted;
  static int left = 0;
  wanted = text;
  left = count;
  engine::log::SetSink([](engine::LogLevel, std::string_view line) {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    if (!wanted.empty() && line.find(wanted) != std::string_view::npos && --left == 0) {
      std::fflush(stderr);
      raise(SIGKILL);
    }
  });
}

// A level is laid out, the store is up, and nothing bought is still open with it.
bool Settled(kills::KillGame& game) {
  auto play = game.game();
  return play && !play->listCarOnArea.empty() && Nerav::IAPManager::IsInitialized() &&
         game.local().localBilling().openTransactions() == 0;
}

// Plays the current level by its winning taps and goes on to the next one from the win popup.
bool PlayLevel(kills::KillGame& game, const kills::GameOptions& options, std::mt19937& random) {
  auto play = game.game();
  const int level = play->LevelTotal();
  const std::string taps = "Level" + std::to_string(level) + ".json";
  if (!std::filesystem::exists(options.assets.parent_path() / "tests/levels/solutions/NewLevels" / taps))
    return false;  // past the recorded tap orders: the player only shops
  game.Journal("play " + std::to_string(level));
  tests::BasicSolutionPlayer<kills::KillGame> player(game, "NewLevels", level);
  if (!player.PlayAll()) {
    game.Journal("note level " + std::to_string(level) + " not won: " + player.failure);
    play->ReplayGame();
    game.Run(1);
    return false;
  }
  if (!game.RunUntil([&] { return game.wonLevel == level; }, 10)) {
    game.Journal("note no win popup for level " + std::to_string(level));
    return false;
  }
  game.Run(0.3 + static_cast<double>(random() % 100) / 80.0);  // the player looks at the popup
  auto win = Main::UI()->GetPopup<WinPopup>();
  game.TapButton(win->_btnNextLevel);
  return game.RunUntil(
      [&] {
        auto next = game.game();
        return next && next->LevelTotal() == level + 1 && !next->listCarOnArea.empty() && !win->IsShowing();
      },
      10);
}

}  // namespace

int main(int argc, char** argv) {
  kills::GameOptions options;
  uint32_t seed = 1;
  std::string dieAt;
  int dieCount = 1;
  bool buyFirst = false;
  CLI::App cli("The game under seeded kills");
  cli.add_option("--assets", options.assets)->required();
  cli.add_option("--data", options.data)->required();
  cli.add_option("--journal", options.journal)->required();
  cli.add_option("--seed", seed);
  cli.add_option("--speed", options.speed);
  cli.add_option("--die-at", dieAt);
  cli.add_option("--die-count", dieCount);
  cli.add_flag("--buy-first", buyFirst, "buy a coin pack before anything else");
  CLI11_PARSE(cli, argc, argv);
  options.assets = std::filesystem::absolute(options.assets);
  setenv("TOZZLE_ASSETS", options.assets.c_str(), 1);  // where the winning tap orders are found
  DieAtLogLine(dieAt, dieCount);

  const std::string open = OpenTransactions(options.data);
  kills::KillGame game(options);
  game.JournalStart(open);
  if (!game.RunUntil([&] { return Settled(game); }, 30)) {
    game.Journal("note not settled: " + game.State());
    return 2;
  }
  game.Journal("settled " + game.State());
  std::mt19937 random(seed);
  kills::Shopper shopper(game);
  if (buyFirst) shopper.BuySomething(random, true);
  for (;;) {
    shopper.DismissStrayPopups();
    if (random() % 100 < 35 || !PlayLevel(game, options, random)) shopper.BuySomething(random);
  }
}
