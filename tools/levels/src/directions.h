// Turning a layout into a board: each car picks one of the two directions of its axis so that the
// board can be cleared, no arrow hides under a roof, and the blocking is as deep as the level wants.
#pragma once
#include <vector>

#include "layout.h"
#include "level.h"

namespace levels {

struct DirectionRequest {
  bool belt = false;        // cars may not look up into a belt
  double flip_share = 0.3;  // share of mirror pairs turned against the outward direction
};

// Index of each spot's mirror image (itself on the centre line, -1 when it has none).
std::vector<int> mirror_partners(const std::vector<Spot>& spots);

// Board cars (colour 0) facing so that the board can be cleared; spots that cannot be given a
// sound direction are dropped with their mirror images.
std::vector<CarSpec> assign_directions(const std::vector<Spot>& spots, const DirectionRequest& request,
                                       Rng& rng);

// Whether a direction is allowed on this kind of level.
bool direction_allowed(int dir, bool belt);

// Turns car i and its mirror image the other way round.
void flip_pair(std::vector<CarSpec>& cars, const std::vector<int>& partners, int i);

// Removes car i and its mirror image, keeping the partner table in step.
void remove_pair(std::vector<CarSpec>& cars, std::vector<int>& partners, int i);

}  // namespace levels
