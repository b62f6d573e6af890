/*
 * Plays whole games with a simulated player and reports the share won. play_to_end repeats
 * choose_tap and Game::tap until the game is won or no tap is possible, and grade alternates the
 * two players on one model.
 */
#include "players.h"

#include <array>

namespace levels {

static int attentive_choice(const Game& game, const std::vector<int>& free, Rng& rng) {
  std::array<int, kColours> seats_waiting{};
  for (const ParkedCar& p : game.parked()) seats_waiting[p.colour] += p.free_seats;
  for (int colour : game.waiting_guests(kVisibleGuests)) {
    // Seats already parked are used up guest by guest: with two free red seats, the first two red
    // guests are passed over and the third asks for a tap.
    if (seats_waiting[colour] > 0) {
      --seats_waiting[colour];
      continue;
    }
    std::vector<int> fits;
    for (int id : free)
      if (game.colour_known(id) && game.model().cars[id].colour == colour) fits.push_back(id);
    if (!fits.empty()) return rng.pick(fits);
  }
  return rng.pick(free);
}

int choose_tap(const Game& game, Player player, Rng& rng) {
  std::vector<int> free = game.tappable();
  if (free.empty()) return -1;
  if (player == Player::careless) return rng.pick(free);
  return attentive_choice(game, free, rng);
}

bool play_to_end(const BoardModel& model, Player player, Rng& rng) {
  Game game(model);
  while (!game.won()) {
    int id = choose_tap(game, player, rng);
    if (id < 0) return false;
    game.tap(id);
  }
  return true;
}

Grade grade(const BoardModel& model, int games, uint64_t seed) {
  Grade g;
  g.games = games;
  // Both players draw from this one generator, so their games depend on the order of the calls
  // below.
  Rng rng(seed);
  int careless = 0, attentive = 0;
  for (int i = 0; i < games; ++i) {
    careless += play_to_end(model, Player::careless, rng);
    attentive += play_to_end(model, Player::attentive, rng);
  }
  g.careless = double(careless) / games;
  g.attentive = double(attentive) / games;
  return g;
}

}  // namespace levels
