// (Header only.) What must survive a kill, kept from the journal of the killed game: the levels shown as
// won, the purchases confirmed and reported paid, the balance saved with each, and the checks of a start
// against it. A purchase's grant is what the shop promises for its product.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/robustness/kill_journal.h"

namespace kills {

struct Grant {
  long long coins = 0;
  bool noAds = false;
};

inline Grant GrantOf(const std::string& productOrTransaction) {
  static const std::map<std::string, Grant> kCatalogue = {
      {"tozzlecoin1", {3000, false}},    {"tozzlecoin2", {10000, false}},
      {"tozzlecoin3", {25000, false}},   {"tozzlecoin4", {60000, false}},
      {"tozzlecoin5", {135000, false}},  {"tozzlecoin6", {200000, false}},
      {"tozzlenoadsforever", {0, true}}, {"tozzlenoadsforeverdiscount", {9000, true}}};
  // The longest suffix that names a product ("...tozzlenoadsforeverdiscount.123.4" is not the plain pack).
  const std::string* best = nullptr;
  Grant grant;
  for (const auto& [suffix, g] : kCatalogue) {
    const std::string dotted = "." + suffix;
    const size_t at = productOrTransaction.find(dotted);
    const size_t end = at + dotted.size();
    if (at == std::string::npos || (end < productOrTransaction.size() && productOrTransaction[end] != '.'))
      continue;
    if (!best || suffix.size() > best->size()) best = &suffix, grant = g;
  }
  return grant;
}

class Ledger {
 public:
  // Takes in one line that the game wrote after its start was checked.
  void Take(const Entry& e) {
    if (e.kind == "settled") {
      durable_ = maxShown_ = e.Number("coins");
    } else if (e.kind == "play") {
      playing_ = std::stoi(e.words.at(0));
    } else if (e.kind == "won") {
      const int level = std::stoi(e.words.at(0));
      if (level != playing_)
        Fail("won level " + std::to_string(level) + " while playing " + std::to_string(playing_));
      maxWon_ = std::max(maxWon_, level);
      Durable(e.Number("coins"));
    } else if (e.kind == "confirm" && e.words.size() == 2) {
      unsettled_.push_back({e.words[1], e.words[0], false});
      noAdsBought_ = noAdsBought_ || GrantOf(e.words[0]).noAds;
    } else if (e.kind == "paid" && !unsettled_.empty()) {
      unsettled_.back().paid = true;
      Durable(e.Number("coins"));
    } else if (e.kind == "coins") {
      maxShown_ = std::max(maxShown_, std::stoll(e.words.at(0)));
    }
  }

  // Checks a start and the state once the store delivered what it held open, with what Take found wrong
  // since the last check; "" when all is well.
  std::string Check(const Entry& start, const Entry& settled) {
    const int level = int(start.Number("level"));
    if (level < maxWon_ + 1)
      Fail("level " + std::to_string(maxWon_) + " was shown as won but the counter is " +
           std::to_string(level));
    if (playing_ > 0 && level > playing_ + 1)
      Fail("the counter is " + std::to_string(level) + " after playing " + std::to_string(playing_));
    // Each purchase not yet reported paid is owed once: granted before the kill (then saved, since the
    // store lets go of it only after that) or by the store's delivery at this start. The paid ones are in
    // the saved balance already. Between the saved balance and the highest one shown lie coins of cars
    // sent off since, which a kill may take back.
    long long owed = 0;
    for (const std::string& id : OpenList(start))
      if (!Known(id)) owed += GrantOf(id).coins, noAdsBought_ = noAdsBought_ || GrantOf(id).noAds;
    for (const Bought& b : unsettled_)
      if (!b.paid) owed += GrantOf(b.product).coins;
    const long long coins = start.Number("coins"), after = settled.Number("coins");
    if (coins < durable_)
      Fail("coins " + std::to_string(coins) + " at the start, below the saved " + std::to_string(durable_));
    if (coins > maxShown_ + owed)
      Fail("coins " + std::to_string(coins) + " at the start, above all shown and owed " +
           std::to_string(maxShown_ + owed));
    if (after < durable_ + owed)
      Fail("coins " + std::to_string(after) + " once settled: a paid product lost (owed " +
           std::to_string(durable_ + owed) + ")");
    if (after > maxShown_ + owed)
      Fail("coins " + std::to_string(after) + " once settled: granted twice (at most " +
           std::to_string(maxShown_ + owed) + ")");
    if (noAdsBought_ && settled.Number("noads") != 1) Fail("the no-ads pack was bought but ads are back");
    if (settled.Number("level") != level) Fail("the counter moved while settling");
    unsettled_.clear();
    std::string all;
    for (const std::string& f : failures_) all += (all.empty() ? "" : "; ") + f;
    failures_.clear();
    return all;
  }

  int maxWon() const { return maxWon_; }
  bool purchaseInFlight() const { return !unsettled_.empty() && !unsettled_.back().paid; }

 private:
  struct Bought {
    std::string id, product;
    bool paid;
  };
  void Durable(long long coins) {
    durable_ = coins;
    maxShown_ = std::max(maxShown_, coins);
  }
  bool Known(const std::string& id) const {
    return std::any_of(unsettled_.begin(), unsettled_.end(), [&](const Bought& b) { return b.id == id; });
  }
  static std::vector<std::string> OpenList(const Entry& start) {
    std::vector<std::string> ids;
    const std::string list = start.fields.count("open") ? start.fields.at("open") : "";
    for (size_t at = 0; at < list.size();) {
      const size_t comma = std::min(list.find(',', at), list.size());
      ids.push_back(list.substr(at, comma - at));
      at = comma + 1;
    }
    return ids;
  }
  void Fail(const std::string& what) { failures_.push_back(what); }

  int maxWon_ = 0, playing_ = 0;
  long long durable_ = 0, maxShown_ = 0;
  bool noAdsBought_ = false;
  std::vector<Bought> unsettled_;  // confirmed since the last start
  std::vector<std::string> failures_;
};

}  // namespace kills
