// A layout is the figure of cars before they get directions and colours: where each car stands,
// how long it is and which way its body lies (an axis: directions a and a + 4 share one footprint).
#pragma once
#include <string>
#include <vector>

#include "geometry.h"
#include "rng.h"

namespace levels {

struct Spot {
  Vec2 pos;
  int size = 0;
  int axis = 0;  // 0 vertical, 1 and 3 diagonal, 2 horizontal
};

// Mirror image across x = 0: the axis of directions 1/5 becomes that of 3/7.
int mirrored_axis(int axis);
int mirrored_direction(int dir);

Polygon spot_outline(const Spot& spot);

struct LayoutRequest {
  int min_cars = 10, max_cars = 20;
  double lot_top = 2.4;                       // lower when a belt runs above the lot
  std::vector<int> size_weights = {5, 4, 1};  // how often sizes 0, 1, 2 are picked
  std::vector<Polygon> keep_clear;            // room taken by garages and their lanes
};

// Keeps candidates in order while they stay inside the lot and clear of the kept ones. Candidates
// left of the centre line bring their mirror image along, so the figure stays symmetric.
class Packer {
 public:
  Packer(double lot_top, std::vector<Polygon> keep_clear)
      : lot_top_(lot_top), keep_clear_(std::move(keep_clear)) {}
  // Adds the spot and its mirror (or the spot alone on the centre line); false when it does not fit.
  bool add_symmetric(const Spot& spot, double gap);
  bool add_single(const Spot& spot, double gap);
  const std::vector<Spot>& spots() const { return spots_; }

 private:
  bool fits(const Polygon& outline, double gap) const;
  double lot_top_;
  std::vector<Polygon> keep_clear_;
  std::vector<Spot> spots_;
  std::vector<Polygon> outlines_;
};

int pick_size(const LayoutRequest& request, Rng& rng);

struct Family {
  std::string name;
  // Builds a figure of about `scale` times the family's full size.
  std::vector<Spot> (*build)(const LayoutRequest& request, double scale, Rng& rng);
};

const std::vector<Family>& families();

// A figure of the family within the requested car count; empty when none was found.
std::vector<Spot> make_layout(const Family& family, const LayoutRequest& request, Rng& rng);

}  // namespace levels
