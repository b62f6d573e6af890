// A small made-up board put together from the finished sprites and the car tables, the way the game
// places them: cars packed at the least gap with their arrows, a parked car of each size full of
// seated guests, garages with their counters, and the gatehouse with a queue.
#pragma once

#include <string>
#include <vector>

#include "tools/art/models/src/contact_sheet.h"

namespace models {

// Writes <stem>.png at phone size, <stem>_outlines.png with the obstacle (red) and touch (blue) outlines on
// top, and <stem>_full.png at the rendered size.
void write_board_preview(const std::string& stem, const std::vector<SheetEntry>& entries);

}  // namespace models
