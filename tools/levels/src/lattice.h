// Building blocks of the layout families: rows of cars along an axis, kept inside a shape.
#pragma once
#include <functional>
#include <vector>

#include "layout.h"

namespace levels {

// The figure's frame: its centre and half extents inside the lot.
struct Frame {
  double cx = 0, cy = 0, hw = 0, hh = 0;
};
Frame lot_frame(const LayoutRequest& request);

using Mask = std::function<bool(Vec2)>;

struct Candidate {
  Spot spot;
  double priority = 0;  // lower goes first
};

// Candidates of one axis on a lattice of lanes, each lane a run of cars of random sizes laid end to
// end. `lane_shift` offsets lanes across by a share of a lane; `fixed_size` >= 0 gives every car one
// size. Rows of horizontal cars start at the centre line so that their mirror images match.
struct LatticeSpec {
  int axis = 0;
  double gap = 0.14;  // ground units between cars
  double lane_shift = 0;
  int fixed_size = -1;
  bool sizes_by_lane = false;  // every lane one size: rows of a grid line up
  bool brick = false;          // rows of horizontal cars alternate a car and a gap on the centre line
};
std::vector<Candidate> lattice(const Frame& frame, const LatticeSpec& spec, const Mask& mask,
                               const LayoutRequest& request, Rng& rng);

// Cars laid along a straight ground segment (from a to b, ground units), centred on it; with
// `mirror_sizes` the sizes read the same from both ends.
std::vector<Candidate> lane(Vec2 ground_a, Vec2 ground_b, int axis, double gap, const LayoutRequest& request,
                            Rng& rng, double priority, bool mirror_sizes = false);

// Adds candidates by priority, mirrored, with the least gap between footprints.
std::vector<Spot> pack(std::vector<Candidate> candidates, const LayoutRequest& request,
                       bool symmetric = true);

Vec2 to_world(Vec2 ground);
Vec2 to_ground(Vec2 world);

}  // namespace levels
