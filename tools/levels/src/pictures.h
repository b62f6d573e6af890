// Pictures of levels: a plain top-down drawing of a board, a contact sheet of a whole set and the
// plot of the measured difficulty curve.
#pragma once
#include <string>
#include <vector>

#include "bands.h"
#include "level.h"
#include "players.h"
#include "raster.h"

namespace levels {

// Draws the board with its top-left corner at (x, y) pixels, `scale` pixels per world unit.
void draw_board(Canvas& canvas, const Level& level, double x, double y, double scale);

void write_contact_sheet(const std::vector<Level>& levels, const std::vector<std::string>& labels,
                         const std::string& path, int columns, double scale);

struct PlotSeries {
  std::string name;
  std::vector<double> values;  // one per level, share of games won
  Colour colour;
};
// Win rates by level number, over the goal bands of the normal set.
void write_difficulty_plot(const std::vector<PlotSeries>& series, const std::vector<LevelGoal>& goals,
                           const std::string& path);

}  // namespace levels
