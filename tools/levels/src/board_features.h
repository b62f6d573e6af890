// The extra pieces a board can have: garages (which make room for themselves and their lane),
// mystery cars and a conveyor belt above the lot.
#pragma once
#include <vector>

#include "geometry.h"
#include "layout.h"
#include "level.h"
#include "rng.h"

namespace levels {

// Where `count` garages go (one on the centre line facing up, or a mirrored pair facing out to the
// sides); empty when none fit. The layout is then made around what they claim.
std::vector<GarageSpec> plan_garages(int count, bool belt, Rng& rng);
// Garage places beside a finished figure that take the fewest of its cars; `left` gets the spots
// that stay. Empty when no place fits.
std::vector<GarageSpec> garages_beside(const std::vector<Spot>& spots, int count, bool belt,
                                       std::vector<Spot>& left);
// The garage, the cars waiting before it and its lane: room that no board car may take.
std::vector<Polygon> garage_claims(const GarageSpec& garage);

// Adds the garages with `cars_each` cars each, turning or dropping the board cars in their way or
// pointing at them. False when the board would break a rule; the level is then unchanged.
bool add_garages(Level& level, std::vector<int>& partners, const std::vector<GarageSpec>& garages,
                 int cars_each, Rng& rng);

// Marks up to `count` board cars (in mirror pairs) as mystery cars.
void add_mystery(Level& level, const std::vector<int>& partners, int count, Rng& rng);

// Puts a belt carrying `count` cars above the lot; the board must already stay below the belt.
void add_belt(Level& level, int count, Rng& rng);

}  // namespace levels
