// Families laid along paths: wheel (nested rings), frame (nested rectangles), spiral, weave
// (blocks of two cars, upright and lying in turn) and columns.
#include <cmath>

#include "car_shapes.h"
#include "families.h"
#include "lattice.h"

namespace levels {

namespace {

double gap_for(Rng& rng) { return 0.13 + 0.04 * rng.unit(); }

// A wheel: nested rings in ground space, each car lying along its ring as near as the eight directions
// allow, with spokes where the rings meet the centre lines.
std::vector<Spot> wheel(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  Vec2 c = to_ground({f.cx, f.cy});
  double gap = gap_for(rng), outer = std::min(f.hw, f.hh / kForeshorten) * s;
  int size = rng.chance(0.6) ? 0 : 1;
  std::vector<Candidate> cand;
  int k = 0;
  for (double r = outer - 0.55; r > 0.8; r -= kCarWidth + gap + 0.02, ++k) {
    int n = std::max(4, int(2 * kPi * r / (kCarLength[size] + gap + 0.1)));
    n -= n % 2;  // an even count puts a car at the top and at the bottom, on the centre line
    for (int i = 0; i < n; ++i) {
      double theta = 2 * kPi * i / n;
      Vec2 at = c + Vec2{std::sin(theta), std::cos(theta)} * r;
      // Tangent heading is theta + 90 degrees counter-clockwise from up, folded onto an axis.
      int axis = (int(std::lround(-theta * 180 / kPi / 45.0)) % 4 + 6) % 4;
      cand.push_back({Spot{to_world(at), size, axis}, k * 100.0 + std::abs(std::cos(theta))});
    }
  }
  if (rng.chance(0.6)) {  // a hub in the middle
    auto hub = lane(c + Vec2{0, -1.3}, c + Vec2{0, 1.3}, 0, gap, req, rng, 1e4);
    cand.insert(cand.end(), hub.begin(), hub.end());
  }
  return pack(cand, req);
}

std::vector<Spot> frame(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  Vec2 c = to_ground({f.cx, f.cy});
  double gap = gap_for(rng), hw = f.hw * s, hh = f.hh / kForeshorten * s;
  std::vector<Candidate> cand;
  int k = 0;
  for (double inset = 0; hw - inset > 1.2 && hh - inset > 1.2; inset += kCarWidth + gap + 0.05, ++k) {
    double x = hw - inset - 0.5, y = hh - inset - 0.5;
    bool sides_first = k % 2 == 1;
    auto top =
        lane(c + Vec2{-x + 0.6, y}, c + Vec2{x - 0.6, y}, 2, gap, req, rng, k * 10.0 + sides_first, true);
    auto bottom =
        lane(c + Vec2{-x + 0.6, -y}, c + Vec2{x - 0.6, -y}, 2, gap, req, rng, k * 10.0 + sides_first, true);
    auto left = lane(c + Vec2{-x, -y}, c + Vec2{-x, y}, 0, gap, req, rng, k * 10.0 + !sides_first);
    for (auto* part : {&top, &bottom, &left}) cand.insert(cand.end(), part->begin(), part->end());
  }
  return pack(cand, req);
}

// A squared spiral from the centre outwards, cars end to end along its path; the one family that is
// not mirror-symmetric. Each arm runs into the next corner, and the next arm starts just past it.
std::vector<Spot> spiral(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  Vec2 p = to_ground({f.cx, f.cy});
  double gap = gap_for(rng), step = kCarWidth + gap + 0.02;
  std::vector<Candidate> cand;
  const Vec2 dirs[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  double len = step, limit = 13.0 * s;
  int turn = rng.below(4), order = 0;
  for (int k = 0; len < limit; ++k, ++turn) {
    Vec2 d = dirs[turn % 4];
    int axis = d.x != 0 ? 2 : 0;
    for (double t = 0.5 + gap;;) {
      int size = pick_size(req, rng);
      while (size > 0 && t + kCarLength[size] > len + 0.5) --size;
      if (t + kCarLength[size] > len + 0.5) break;
      Vec2 centre = p + d * (t + kCarLength[size] / 2);
      cand.push_back({Spot{to_world(centre), size, axis}, double(order++)});
      t += kCarLength[size] + gap;
    }
    p = p + d * len;
    if (k % 2 == 1) len += step;
  }
  return pack(cand, req, false);
}

std::vector<Spot> weave(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  int size = rng.chance(0.5) ? 1 : 0;
  double len = kCarLength[size], gap = gap_for(rng);
  double bw = std::max(2 * kCarWidth + gap, len) + gap + 0.05;
  double bh = std::max(len * kForeshorten, 2 * kForeshorten + gap) + gap + 0.05;
  std::vector<Candidate> cand;
  int nx = int(f.hw / bw) + 1, ny = int(f.hh / bh) + 1;
  for (int j = -ny; j <= ny; ++j)
    for (int i = -nx; i <= 0; ++i) {
      Vec2 c{i * bw, f.cy + j * bh};
      double ex = i * bw / (f.hw * s * 1.2), ey = j * bh / (f.hh * s * 1.2);
      if (ex * ex + ey * ey > 1) continue;  // blocks inside an oval, so the size grows smoothly
      double pr = std::abs(i) + std::abs(j);
      if ((i + j) % 2 == 0) {
        for (double dx : {-0.5 - gap / 2, 0.5 + gap / 2})
          cand.push_back({Spot{c + Vec2{dx, 0}, size, 0}, pr});
      } else {
        for (double dy : {-(kForeshorten + gap) / 2, (kForeshorten + gap) / 2})
          cand.push_back({Spot{c + Vec2{0, dy}, size, 2}, pr});
      }
    }
  return pack(cand, req);
}

std::vector<Spot> columns(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  // Towers of upright cars of rising and falling heights, like a skyline.
  double gap = gap_for(rng), pitch = kCarWidth + gap;
  std::vector<Candidate> cand;
  int n = int(f.hw * s / pitch);
  double shift = rng.chance(0.5) ? 0 : 0.5;
  for (int i = -n; i <= 0; ++i) {
    double x = (i + shift) * pitch;
    if (x > 0.01) continue;
    double t = std::abs(x) / (f.hw * s);
    double h = f.hh * s * (0.45 + 0.55 * std::abs(std::cos(t * kPi * 1.5)));
    auto l = lane(to_ground({x, f.cy - h}), to_ground({x, f.cy + h}), 0, gap, req, rng, std::abs(x));
    cand.insert(cand.end(), l.begin(), l.end());
  }
  return pack(cand, req);
}

}  // namespace

void add_path_families(std::vector<Family>& out) {
  out.push_back({"wheel", wheel});
  out.push_back({"frame", frame});
  out.push_back({"spiral", spiral});
  out.push_back({"weave", weave});
  out.push_back({"columns", columns});
}

const std::vector<Family>& families() {
  static const std::vector<Family> all = [] {
    std::vector<Family> f;
    add_masked_families(f);
    add_path_families(f);
    return f;
  }();
  return all;
}

}  // namespace levels
