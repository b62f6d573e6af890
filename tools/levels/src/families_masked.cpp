// Families cut from lattices of cars by a shape: grid, rows, herringbone, diamond, heart, hourglass,
// cross, butterfly, arrow and saltire.
#include <cmath>

#include "families.h"
#include "lattice.h"

namespace levels {

namespace {

// Frame coordinates: -1..1 across the figure's half extents at this scale.
struct Unit {
  Frame f;
  double scale;
  // The result is relative to the figure, so a mask holds for every lot size. With a half width of
  // 2 and a scale of 0.75, a point 0.75 right of the centre maps to 0.5. A larger scale enlarges
  // the figure.
  Vec2 operator()(Vec2 w) const { return {(w.x - f.cx) / (f.hw * scale), (w.y - f.cy) / (f.hh * scale)}; }
};

// The mask of the whole frame: every lattice point within the figure's square.
auto InSquare(const Unit& u) {
  // The Unit is captured by copy, because the returned mask outlives the reference passed in.
  return [u](Vec2 w) {
    const Vec2 p = u(w);
    return std::abs(p.x) <= 1 && std::abs(p.y) <= 1;
  };
}

double gap_for(Rng& rng) { return 0.12 + 0.03 * rng.unit(); }

std::vector<Spot> grid(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  Unit u{f, s};
  // Values in braces are evaluated from left to right, so the gap is drawn before the coin toss.
  // Changing the order of draws changes the figure a given seed yields.
  LatticeSpec spec{0, gap_for(rng), rng.chance(0.5) ? 0.0 : 0.5, -1, true};
  return pack(lattice(f, spec, InSquare(u), req, rng), req);
}

std::vector<Spot> rows(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  Unit u{f, s};
  // Axis 2 lays the cars across the lot, where grid stands them upright on axis 0; both fill the
  // same square.
  LatticeSpec spec{2, gap_for(rng), 0, -1, false, true};
  return pack(lattice(f, spec, InSquare(u), req, rng), req);
}

std::vector<Spot> herringbone(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  Unit u{f, s};
  // Axes 1 and 3 are the two diagonals.
  LatticeSpec spec{rng.chance(0.5) ? 1 : 3, gap_for(rng), rng.unit(), -1, true};
  return pack(lattice(f, spec, InSquare(u), req, rng), req);
}

std::vector<Spot> diamond(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  // A diamond covers half of its square, and the factor 1.15 lets its tips reach 15 percent beyond
  // the usual extent.
  Unit u{f, s * 1.15};
  LatticeSpec spec{rng.chance(0.7) ? 0 : 2, gap_for(rng), 0, -1, true, true};
  return pack(lattice(
                  f, spec,
                  [&](Vec2 w) {
                    Vec2 p = u(w);
                    // The point (0.5, 0.5) is just inside and (0.6, 0.5) is outside.
                    return std::abs(p.x) + std::abs(p.y) <= 1;
                  },
                  req, rng),
              req);
}

std::vector<Spot> heart(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  Unit u{f, s};
  LatticeSpec spec{rng.chance(0.5) ? 2 : 0, gap_for(rng), 0, -1, true, rng.chance(0.5)};
  auto inside = [&](Vec2 w) {
    Vec2 p = u(w);
    // Stretches and shifts the point to fit the heart curve. On the centre line the curve runs
    // from y = -1 to 1, which puts the lower tip at p.y = -1.2 / 1.3 = -0.92 and the notch at 0.8
    // / 1.3 = 0.62.
    double x = p.x * 1.25, y = p.y * 1.3 + 0.2;
    double a = x * x + y * y - 1;
    return a * a * a - x * x * y * y * y <= 0;
  };
  return pack(lattice(f, spec, inside, req, rng), req);
}

std::vector<Spot> hourglass(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  Unit u{f, s};
  LatticeSpec spec{rng.chance(0.5) ? 2 : 0, gap_for(rng), 0, -1, true, true};
  double waist = 0.2 + 0.15 * rng.unit();
  auto inside = [&](Vec2 w) {
    Vec2 p = u(w);
    // The half width grows evenly from the waist at the middle to 1 at both ends: with a waist of
    // 0.2 it is 0.6 halfway up.
    return std::abs(p.y) <= 1 && std::abs(p.x) <= waist + (1 - waist) * std::abs(p.y);
  };
  return pack(lattice(f, spec, inside, req, rng), req);
}

std::vector<Spot> cross(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  Unit u{f, s};
  double arm = 0.3 + 0.1 * rng.unit(), bar = 0.28 + 0.1 * rng.unit(), bar_y = 0.15 * rng.unit();
  auto column = [&](Vec2 w) {
    Vec2 p = u(w);
    return std::abs(p.x) <= arm && std::abs(p.y) <= 1;
  };
  auto beam = [&](Vec2 w) {
    Vec2 p = u(w);
    // The beam leaves out the middle, which belongs to the column, but starts at 0.8 of the
    // column's half width. With arm = 0.35 both offer spots between 0.28 and 0.35, and pack gets
    // the two sets together.
    return std::abs(p.y - bar_y) <= bar && std::abs(p.x) <= 1 && std::abs(p.x) > arm * 0.8;
  };
  auto c = lattice(f, {0, gap_for(rng), 0, -1, true}, column, req, rng);
  auto b = lattice(f, {2, gap_for(rng), 0, -1, false, true}, beam, req, rng);
  c.insert(c.end(), b.begin(), b.end());
  return pack(c, req);
}

std::vector<Spot> butterfly(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  Unit u{f, s};
  int wing_axis = rng.chance(0.5) ? 1 : 3;
  auto wings = [&](Vec2 w) {
    Vec2 p = u(w);
    double x = std::abs(p.x) - 0.55, y1 = p.y - 0.4, y2 = p.y + 0.5;
    // Each side has two ellipses, found through the absolute x: the upper one centred at (0.55,
    // 0.4) with half axes of about 0.47 and 0.6, the lower at (0.55, -0.5) with 0.4 and 0.47. The
    // wings start at 0.12 and the body ends at 0.1, so no point lies in both.
    return std::abs(p.x) > 0.12 && (x * x / 0.22 + y1 * y1 / 0.36 <= 1 || x * x / 0.16 + y2 * y2 / 0.22 <= 1);
  };
  auto body = [&](Vec2 w) {
    Vec2 p = u(w);
    return std::abs(p.x) < 0.1 && std::abs(p.y) <= 0.8;
  };
  auto c = lattice(f, {0, gap_for(rng), 0, -1, true}, body, req, rng);
  // This must stay ahead of the insert below, so that the shift sets the body's candidates apart
  // from those of the wings.
  for (auto& cand : c) cand.priority -= 100;
  auto b = lattice(f, {wing_axis, gap_for(rng), rng.unit(), -1, true}, wings, req, rng);
  c.insert(c.end(), b.begin(), b.end());
  return pack(c, req);
}

std::vector<Spot> arrow(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  Unit u{f, s};
  int axis = rng.chance(0.5) ? 1 : 3;
  auto head = [&](Vec2 w) {
    Vec2 p = u(w);
    // The half width shrinks from 1.05 at y = 0 to 0.15 at y = 1, so the tip is blunt and has room
    // for a car. The head reaches down to -0.1 and the shaft up to -0.05, so the two overlap a
    // little and leave no seam.
    return p.y >= -0.1 && p.y <= 1 && std::abs(p.x) <= 1 - p.y * 0.9 + 0.05;
  };
  auto shaft = [&](Vec2 w) {
    Vec2 p = u(w);
    return p.y < -0.05 && p.y >= -1 && std::abs(p.x) <= 0.35;
  };
  auto c = lattice(f, {axis, gap_for(rng), rng.unit(), -1, true}, head, req, rng);
  auto b = lattice(f, {0, gap_for(rng), 0, -1, true}, shaft, req, rng);
  c.insert(c.end(), b.begin(), b.end());
  return pack(c, req);
}

std::vector<Spot> saltire(const LayoutRequest& req, double s, Rng& rng) {
  Frame f = lot_frame(req);
  Unit u{f, s};
  // Two diagonal bands crossing at the centre, capped top and bottom by rows of lying cars.
  auto band = [&](Vec2 w) {
    Vec2 p = u(w);
    // Points near either diagonal pass: (0.7, 0.5) differs by 0.2 and is in, (0.9, 0.5) differs by
    // 0.4 and is out.
    return std::abs(std::abs(p.x) - std::abs(p.y)) <= 0.28 && std::abs(p.y) <= 1;
  };
  auto top = [&](Vec2 w) {
    Vec2 p = u(w);
    // The absolute y makes one mask serve both caps.
    return std::abs(p.x) <= 0.45 && std::abs(p.y) >= 0.78 && std::abs(p.y) <= 1.02;
  };
  // The sign of x * y tells the two diagonals apart. This lattice takes the negative side and the
  // next one the rest, zero included, so each point of the band belongs to exactly one of them.
  auto c = lattice(
      f, {3, gap_for(rng), rng.unit(), -1}, [&](Vec2 w) { return band(w) && u(w).y * u(w).x < 0; }, req, rng);
  auto d = lattice(
      f, {1, gap_for(rng), rng.unit(), -1}, [&](Vec2 w) { return band(w) && u(w).y * u(w).x >= 0; }, req,
      rng);
  auto e = lattice(f, {2, gap_for(rng), 0, -1, false, true}, top, req, rng);
  c.insert(c.end(), d.begin(), d.end());
  c.insert(c.end(), e.begin(), e.end());
  return pack(c, req);
}

}  // namespace

// The order is part of the result, since levels cycle through the families by position: a family
// inserted in the middle shifts those after it.
void add_masked_families(std::vector<Family>& out) {
  out.push_back({"grid", grid});
  out.push_back({"rows", rows});
  out.push_back({"herringbone", herringbone});
  out.push_back({"diamond", diamond});
  out.push_back({"heart", heart});
  out.push_back({"hourglass", hourglass});
  out.push_back({"cross", cross});
  out.push_back({"butterfly", butterfly});
  out.push_back({"arrow", arrow});
  out.push_back({"saltire", saltire});
}

}  // namespace levels
