// The extra pieces a board can have: garages (which make room for themselves and their lane),
// mystery cars and a conveyor belt above the lot.
#pragma once
#include <vector>

#include "level.h"
#include "rng.h"

namespace levels {

// Places `count` garages (one on the centre line, or a mirrored pair) holding `cars_each` cars,
// removing the board cars in their way. False when no place was found; the level is then unchanged.
bool add_garages(Level& level, std::vector<int>& partners, int count, int cars_each, Rng& rng);

// Marks up to `count` board cars (in mirror pairs) as mystery cars.
void add_mystery(Level& level, const std::vector<int>& partners, int count, Rng& rng);

// Puts a belt carrying `count` cars above the lot; the board must already stay below the belt.
void add_belt(Level& level, int count, Rng& rng);

}  // namespace levels
