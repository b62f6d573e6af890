/*
 * Tracks the free space of one page as a list of rectangles that may overlap, each as large as it
 * can be. Insert picks one, cuts the used area out of every free rectangle it touches, and then
 * drops those that lie inside another.
 */
#include "pack/max_rects.h"

#include <algorithm>
#include <climits>

namespace art {
namespace {

// Strict comparisons mean that rectangles which only share an edge do not intersect, so neighbours
// can sit flush.
bool Intersects(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

MaxRectsBin::MaxRectsBin(int width, int height) { free_.push_back({0, 0, width, height}); }

// Rectangles are never rotated. For 30x30 in a free 100x40 the leftovers are 70 and 10, so the
// short side is 10 and the long side 70. When nothing fits, the free list stays as it was and the
// caller can try another bin.
std::optional<Rect> MaxRectsBin::Insert(int w, int h) {
  std::optional<Rect> best;
  int best_short = INT_MAX, best_long = INT_MAX;
  for (const Rect& f : free_) {
    if (f.w < w || f.h < h) continue;
    int short_side = std::min(f.w - w, f.h - h), long_side = std::max(f.w - w, f.h - h);
    // Ties go to the higher, then the more left place: keeps pages filled from the top.
    bool better = short_side < best_short || (short_side == best_short && long_side < best_long);
    if (better) {
      best = Rect{f.x, f.y, w, h};
      best_short = short_side;
      best_long = long_side;
    }
  }
  if (best) {
    SplitFreeRects(*best);
    PruneContained();
  }
  return best;
}

// Replaces each free rectangle that meets the used one by up to four strips, each spanning its
// full height or width. Using 30x20 at the corner of a free 100x100 leaves 70x100 on the right and
// 100x80 below, which overlap.
void MaxRectsBin::SplitFreeRects(const Rect& used) {
  std::vector<Rect> next;
  for (const Rect& f : free_) {
    if (!Intersects(f, used)) {
      next.push_back(f);
      continue;
    }
    if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
    if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
    if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
    if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
  }
  free_ = std::move(next);
}

void MaxRectsBin::PruneContained() {
  std::vector<Rect> kept;
  for (std::size_t i = 0; i < free_.size(); ++i) {
    bool inside = false;
    for (std::size_t j = 0; j < free_.size() && !inside; ++j) {
      // Equal rectangles contain each other, so without the index test below both would be dropped
      // and their space lost.
      if (i == j || !Contains(free_[j], free_[i])) continue;
      // Of two equal rectangles keep the first only.
      inside = !(free_[i] == free_[j]) || j < i;
    }
    if (!inside) kept.push_back(free_[i]);
  }
  free_ = std::move(kept);
}

}  // namespace art
