/*
 * Tests car footprints against the lot and each other, and searches for a figure with the
 * requested number of cars. A Packer turns each spot into an outline and grows its spots and
 * outlines together, so a new spot is measured against those kept before it. make_layout calls a
 * family's build function at falling scales until the count is in range.
 */
#include "layout.h"

#include <cmath>
#include <stdexcept>

#include "car_shapes.h"
#include "level.h"

namespace levels {

// Axes 1 and 3 swap while 0 and 2 stay: (4 - 1) % 4 = 3, (4 - 0) % 4 = 0.
int mirrored_axis(int axis) { return (4 - axis) % 4; }
int mirrored_direction(int dir) { return (8 - dir) % 8; }

Polygon spot_outline(const Spot& spot) {
  return translated(ground_rectangle(kCarWidth, kCarLength[spot.size], spot.axis), spot.pos);
}

static Spot mirror(const Spot& s) { return {{-s.pos.x, s.pos.y}, s.size, mirrored_axis(s.axis)}; }

bool Packer::fits(const Polygon& outline, double gap) const {
  Box b = bounds(outline);
  if (b.left < kLotLeft || b.right > kLotRight || b.bottom < kLotBottom || b.top > lot_top_) return false;
  for (const Polygon& other : outlines_)
    if (distance(outline, other) < gap) return false;
  for (const Polygon& room : keep_clear_)
    if (distance(outline, room) < gap + 0.01) return false;
  return true;
}

bool Packer::add_single(const Spot& spot, double gap) {
  Polygon o = spot_outline(spot);
  if (!fits(o, gap)) return false;
  spots_.push_back(spot);
  outlines_.push_back(o);
  return true;
}

bool Packer::add_symmetric(const Spot& spot, double gap) {
  if (std::abs(spot.pos.x) < 1e-6) {
    if (spot.axis % 2 == 1) return false;  // a diagonal car on the centre line has no mirror image
    return add_single(Spot{{0, spot.pos.y}, spot.size, spot.axis}, gap);
  }
  if (spot.pos.x > 0) return false;
  Spot m = mirror(spot);
  Polygon a = spot_outline(spot), b = spot_outline(m);
  // Neither twin is in outlines_ yet, so their distance to each other needs its own test. Both
  // must pass before either is stored.
  if (distance(a, b) < gap || !fits(a, gap) || !fits(b, gap)) return false;
  spots_.push_back(spot);
  outlines_.push_back(a);
  spots_.push_back(m);
  outlines_.push_back(b);
  return true;
}

int pick_size(const LayoutRequest& request, Rng& rng) {
  int total = 0;
  for (int w : request.size_weights) total += w;
  if (total <= 0) throw std::runtime_error("the car size weights add up to nothing");
  int r = rng.below(total);
  for (int s = 0; s < 3; ++s) {
    // With weights 5, 4, 1 a draw of 7 passes size 0, leaves 2 and picks size 1.
    if (r < request.size_weights[s]) return s;
    r -= request.size_weights[s];
  }
  return 0;
}

std::vector<Spot> make_layout(const Family& family, const LayoutRequest& request, Rng& rng) {
  // Shrink the figure until it holds no more cars than asked for; a figure that then holds too few is
  // tried again with other random choices.
  for (int attempt = 0; attempt < 12; ++attempt) {
    Rng trial(rng.next());
    for (double scale = 1.5; scale > 0.15; scale -= 0.04) {
      Rng r(trial.next());
      std::vector<Spot> spots = family.build(request, scale, r);
      int n = int(spots.size());
      if (n > request.max_cars) continue;
      if (n >= request.min_cars) return spots;
      break;
    }
  }
  return {};
}

}  // namespace levels
