// The two model players that grade a level. Both have four slots, no boosters, and tap only when
// everything is at rest.
//  - careless: taps any car that can leave;
//  - attentive: taps a free car for the first of the 14 visible guests who has no seat waiting and
//    for whom one is free; failing that, any free car.
#pragma once
#include <cstdint>

#include "game.h"
#include "rng.h"

namespace levels {

constexpr int kVisibleGuests = 14;

enum class Player { careless, attentive };

// The car the player taps next, or -1 when no tap is possible.
int choose_tap(const Game& game, Player player, Rng& rng);
// Plays one game to its end; true when won.
bool play_to_end(const BoardModel& model, Player player, Rng& rng);

struct Grade {
  double careless = 0, attentive = 0;  // share of games won
  int games = 0;
};
Grade grade(const BoardModel& model, int games, uint64_t seed);

}  // namespace levels
