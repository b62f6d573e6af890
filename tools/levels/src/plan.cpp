/*
 * Deals colours to a level's cars, then derives the guest queue by playing the level forwards with
 * no guests written yet. A car is tapped into a slot, and guests of a parked car's colour are
 * called in later, so the queue fits the recorded taps by construction. Colours must be dealt
 * before plan_queue, because the queue is made from the colours of parked cars. replay_wins then
 * plays the taps again on a fresh game.
 */
#include "plan.h"

#include <algorithm>

#include "game.h"

namespace levels {

// Indices in partners follow the flat order built here: board cars, then garage cars, then belt
// cars. A partner of -1, or an index past the end of partners, means no partner.
void colour_cars(Level& level, const std::vector<int>& partners, const PlanParams& params, Rng& rng) {
  std::vector<int> palette = {0, 1, 2, 3, 4, 5, 6, 7};
  rng.shuffle(palette);
  palette.resize(std::min(params.colours, kColours));
  std::vector<CarSpec*> cars;
  for (auto& c : level.cars) cars.push_back(&c);
  for (auto& g : level.garages)
    for (auto& c : g.cars) cars.push_back(&c);
  for (auto& b : level.belts)
    for (auto& c : b.cars) cars.push_back(&c);
  // Deal colours round the palette in a shuffled order, so that every colour gets its share.
  std::vector<int> order(cars.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  rng.shuffle(order);
  std::vector<bool> done(cars.size(), false);
  int next = rng.below(int(palette.size()));
  for (int i : order) {
    if (done[i]) continue;
    // With palette {5, 2, 7} and next at 1, successive cars get 2, 7, 5, 2. A partner coloured
    // below does not advance next, so it shifts the even share.
    int colour = palette[next++ % palette.size()];
    cars[i]->colour = colour;
    done[i] = true;
    int j = i < int(partners.size()) ? partners[i] : -1;
    if (!params.distinct && j >= 0 && !done[j] && rng.chance(params.pair_colour))
      cars[j]->colour = colour, done[j] = true;
  }
}

namespace {

int blocking_count(const BoardModel& m, const Game& game, int id) {
  int n = 0;
  for (size_t j = 0; j < m.cars.size(); ++j)
    if (game.present(int(j)) && m.blockers[j].test(id)) ++n;
  return n;
}

int choose_plan_tap(const BoardModel& m, const Game& game, const PlanParams& p, Rng& rng) {
  std::vector<int> free = game.free_cars();
  if (free.empty()) return -1;
  if (rng.chance(p.dig)) {
    int best = -1, best_n = -1;
    for (int id : free) {
      int n = blocking_count(m, game, id);
      if (n > best_n) best = id, best_n = n;
    }
    // When no free car blocks another, digging has nothing to choose by and the random pick
    // decides.
    if (best_n > 0) return best;
  }
  return rng.pick(free);
}

void call_guests(Game& game, const PlanParams& p, Rng& rng) {
  const auto& parked = game.parked();
  const ParkedCar& car = rng.chance(p.late) ? rng.pick(parked) : parked.front();
  int n = car.free_seats, colour = car.colour;
  // Both runs keep at least two guests: 6 free seats give a first run of 2 to 4, and 4 seats give
  // exactly 2.
  if (n >= 4 && rng.chance(p.split)) n = rng.range(2, n - 2);
  for (int k = 0; k < n; ++k) game.add_guest(colour);
}

}  // namespace

bool plan_queue(Level& level, const PlanParams& params, Rng& rng, Plan& plan) {
  // A plan that gets stuck leaves the queue empty, since the guests are copied back only after the
  // loop.
  level.guests.clear();
  BoardModel model = build_model(level);
  Game game(model, {});
  std::vector<int> guests;
  plan.taps.clear();
  int total = int(model.cars.size());
  for (int guard = 0; guard < 100000; ++guard) {
    bool all_tapped = int(plan.taps.size()) == total;
    if (all_tapped && game.parked().empty()) break;
    bool want_tap = !all_tapped && game.slot_open() && int(game.parked().size()) < params.hold;
    if (want_tap || game.parked().empty()) {
      if (!game.slot_open()) return false;
      int id = choose_plan_tap(model, game, params, rng);
      if (id < 0) {
        // With cars parked, having no free car is not the end: control falls through to calling
        // guests, which can empty a slot.
        if (game.parked().empty()) return false;
      } else {
        game.tap(id);
        plan.taps.push_back(id);
        continue;
      }
    }
    call_guests(game, params, rng);
  }
  level.guests = game.guests();
  return int(plan.taps.size()) == total;
}

bool replay_wins(const BoardModel& model, const std::vector<int>& taps) {
  Game game(model);
  for (int id : taps) {
    // The allowed taps are asked for anew before each move, because the previous tap changed the
    // board.
    std::vector<int> allowed = game.tappable();
    if (std::find(allowed.begin(), allowed.end(), id) == allowed.end()) return false;
    game.tap(id);
  }
  return game.won();
}

}  // namespace levels
