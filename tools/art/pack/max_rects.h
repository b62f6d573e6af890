#pragma once
// A MaxRects bin: keeps the maximal free rectangles of one page and places each new
// rectangle where it leaves the shortest leftover side (best short side fit).
#include <optional>
#include <vector>

#include "common/image.h"

namespace art {

class MaxRectsBin {
 public:
  MaxRectsBin(int width, int height);

  // The place of a w x h rectangle, or nothing when it no longer fits.
  std::optional<Rect> Insert(int w, int h);

 private:
  void SplitFreeRects(const Rect& used);
  void PruneContained();

  std::vector<Rect> free_;
};

}  // namespace art
