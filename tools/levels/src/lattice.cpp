/*
 * Turns patterns of lanes into candidate cars and then into a packed layout. Spacing is worked out
 * in ground space, where a car has the same length in every direction, and converted to world
 * space once a centre is known. lattice() and lane() may propose cars that collide; pack() offers
 * them to the Packer in priority order, lowest first.
 */
#include "lattice.h"

#include <algorithm>
#include <cmath>

#include "car_shapes.h"
#include "level.h"

namespace levels {

Vec2 to_world(Vec2 g) { return {g.x, g.y * kForeshorten}; }
Vec2 to_ground(Vec2 w) { return {w.x, w.y / kForeshorten}; }

Frame lot_frame(const LayoutRequest& request) {
  // Centre and half extents in world units: a bottom of -4 and a top of 6 give a centre of 1 and a
  // half height of 5.
  return {0, (kLotBottom + request.lot_top) / 2, kLotRight, (request.lot_top - kLotBottom) / 2};
}

std::vector<Candidate> lattice(const Frame& frame, const LatticeSpec& spec, const Mask& mask,
                               const LayoutRequest& request, Rng& rng) {
  std::vector<Candidate> out;
  Vec2 centre_g = to_ground({frame.cx, frame.cy});
  double reach = 14.0, pitch = kCarWidth + spec.gap;
  bool from_centre = spec.axis == 2;
  for (int i = -int(reach / pitch); i <= int(reach / pitch); ++i) {
    double u = (i + spec.lane_shift) * pitch;
    int lane_size = spec.fixed_size >= 0 ? spec.fixed_size : pick_size(request, rng);
    // Rows of horizontal cars grow out from the centre line, which holds a car or a gap between two.
    bool centre_car = !spec.brick || (i & 1) == 0;
    // For axis 2 the rotation takes (u, v) to (-v, u), so starting at 0 fills only the centre and
    // the half to its left.
    double v = from_centre ? 0.0 : -reach + (spec.sizes_by_lane ? 0.0 : rng.unit() * 0.5);
    bool first = true;
    while (v < reach) {
      int size = spec.sizes_by_lane     ? lane_size
                 : spec.fixed_size >= 0 ? spec.fixed_size
                                        : pick_size(request, rng);
      double len = kCarLength[size];
      double centre_v = v + len / 2;
      // With gap 0.2 and length 2, a row without a centre car starts at 0.1 + 1 = 1.1, leaving
      // half the gap on this side of the centre line.
      if (from_centre && first) centre_v = centre_car ? 0.0 : spec.gap / 2 + len / 2;
      first = false;
      Vec2 ground = centre_g + rotated({u, centre_v}, spec.axis * 45.0);
      Vec2 world = to_world(ground);
      // Only the car's centre is tested against the mask, so its ends may reach past the edge.
      if (mask(world)) {
        double d = length(world - Vec2{frame.cx, frame.cy});
        out.push_back({Spot{world, size, spec.axis}, d});
      }
      v = centre_v + len / 2 + spec.gap;
    }
  }
  return out;
}

// The ends must differ, since the direction is divided by their distance.
std::vector<Candidate> lane(Vec2 a, Vec2 b, int axis, double gap, const LayoutRequest& request, Rng& rng,
                            double priority, bool mirror_sizes) {
  std::vector<Candidate> out;
  Vec2 d = b - a;
  double total = length(d);
  Vec2 unit = d * (1.0 / total);
  // Sizes for one half, then mirrored, so that a lane across the centre line matches its mirror image.
  double room = mirror_sizes ? total / 2 : total;
  std::vector<int> half;
  // Without mirror_sizes the chance is not drawn, and the -1 branch simply picks the first car of
  // the lane.
  double used = mirror_sizes && rng.chance(0.5) ? 0 : -1;  // -1: a car centred on the middle
  if (used < 0) {
    int s = pick_size(request, rng);
    while (s > 0 && kCarLength[s] > total) --s;
    if (kCarLength[s] <= total)
      half.push_back(s), used = mirror_sizes ? kCarLength[s] / 2 + gap / 2 : kCarLength[s] + gap;
    else
      used = 0;
  }
  std::vector<int> sizes;
  for (int guard = 0; guard < 40; ++guard) {
    int s = pick_size(request, rng);
    while (s > 0 && used + kCarLength[s] > room) --s;
    // Reached with s at 0 after shrinking, so the lane ends only when the smallest size no longer
    // fits.
    if (used + kCarLength[s] > room) break;
    sizes.push_back(s);
    used += kCarLength[s] + gap;
  }
  std::vector<int> all;
  if (mirror_sizes) {
    // Sizes {2, 0} around a middle car of size 1 become 0, 2, 1, 2, 0.
    all.assign(sizes.rbegin(), sizes.rend());
    all.insert(all.end(), half.begin(), half.end());
    all.insert(all.end(), sizes.begin(), sizes.end());
  } else {
    all = half;
    all.insert(all.end(), sizes.begin(), sizes.end());
  }
  // Starting at -gap counts one gap fewer than cars: lengths 2 and 3 with gap 0.2 span 5.2, and a
  // total of 6 leaves 0.4 before the first car.
  double span = -gap;
  for (int s : all) span += kCarLength[s] + gap;
  double t = (total - span) / 2;
  for (int s : all) {
    Vec2 g = a + unit * (t + kCarLength[s] / 2);
    out.push_back({Spot{to_world(g), s, axis}, priority});
    t += kCarLength[s] + gap;
  }
  return out;
}

std::vector<Spot> pack(std::vector<Candidate> candidates, const LayoutRequest& request, bool symmetric) {
  // The sort must be stable: cars of equal priority are then offered in the order their family
  // made them.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.priority < b.priority; });
  Packer packer(request.lot_top, request.keep_clear);
  // The slack above kMinGap leaves room for the generator's later rounding of positions to 0.001,
  // which shifts a coordinate by at most 0.0005.
  double gap = kMinGap + 0.006;
  for (const Candidate& c : candidates) {
    if (symmetric)
      packer.add_symmetric(c.spot, gap);
    else
      packer.add_single(c.spot, gap);
  }
  return packer.spots();
}

}  // namespace levels
