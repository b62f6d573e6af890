/*
 * Draws levels as flat diagrams and win rates as a chart, both onto a Canvas that is saved as PNG.
 * A View maps world coordinates to pixels; draw_board builds one for each board and passes it to
 * draw_car, so shapes are worked out in world units and converted last. What is painted later
 * covers what came before, so the order of the calls decides what is seen. The contact sheet
 * repeats draw_board over a grid of cells.
 */
#include "pictures.h"

#include <algorithm>
#include <cstdio>

#include "car_shapes.h"

namespace levels {

namespace {

const uint32_t kPalette[8] = {0xD81F36, 0xFF7710, 0xFFF03C, 0x2CD388, 0x45E0FF, 0x3A7CFF, 0x6016B4, 0xFC7DB9};
const Colour kInk = hex_colour(0x27305A);
// The view is centred on x = 0, from -7.3 to 7.3, and reaches down to 3.1 - 12.0 = -8.9, a little
// below the lot. draw_board relies on this symmetry when it uses -kViewLeft as the right edge.
constexpr double kViewLeft = -7.3, kViewTop = 3.1, kViewWidth = 14.6, kViewHeight = 12.0;

// World y points up and pixel y down, hence the flipped subtraction. At scale 11 the world origin
// lands 80.3 pixels right of and 34.1 below the board's corner.
struct View {
  double x, y, scale;
  Vec2 operator()(Vec2 w) const { return {x + (w.x - kViewLeft) * scale, y + (kViewTop - w.y) * scale}; }
  Polygon operator()(const Polygon& p) const {
    Polygon out;
    for (Vec2 v : p) out.push_back((*this)(v));
    return out;
  }
};

// Position and direction are passed apart from the car, because garage and belt cars are not drawn
// with the values in their own spec. Mystery cars get a grey body in place of their colour and a
// dark square in the middle.
void draw_car(Canvas& c, const View& v, const CarSpec& car, Vec2 pos, int dir) {
  Polygon outline = translated(car_shapes().outline[car.size][dir], pos);
  c.fill_polygon(v(outline), car.mystery ? hex_colour(0x4A4D58) : hex_colour(kPalette[car.colour]));
  c.outline_polygon(v(outline), kInk, std::max(1.0, v.scale * 0.05));
  // A white arrow along the way out, drawn on the footprint.
  Vec2 f = facing(dir), side{-f.y, f.x};
  double len = 0.42 + 0.1 * car.size;
  // The seven points run round the arrow in order: tip, one barb, down and across the shaft, then
  // back up to the other barb. The length grows with size, from 0.42 to 0.62.
  Polygon arrow = {pos + f * (len * 0.5),
                   pos + side * 0.24 - f * (len * 0.1),
                   pos + side * 0.09 - f * (len * 0.1),
                   pos + side * 0.09 - f * (len * 0.5),
                   pos - side * 0.09 - f * (len * 0.5),
                   pos - side * 0.09 - f * (len * 0.1),
                   pos - side * 0.24 - f * (len * 0.1)};
  c.fill_polygon(v(arrow), Colour{255, 255, 255, 255});
  if (car.mystery)
    c.fill_polygon(v(Polygon{pos + Vec2{-0.08, -0.08}, pos + Vec2{0.08, -0.08}, pos + Vec2{0.08, 0.08},
                             pos + Vec2{-0.08, 0.08}}),
                   kInk);
}

}  // namespace

void draw_board(Canvas& c, const Level& level, double x, double y, double scale) {
  View v{x, y, scale};
  c.rect(x, y, x + kViewWidth * scale, y + kViewHeight * scale, hex_colour(0xD8DEEC));
  double top = level.belts.empty() ? kLotTop : kLotTopWithBelt;
  c.fill_polygon(
      v(Polygon{{kLotLeft, kLotBottom}, {kLotRight, kLotBottom}, {kLotRight, top}, {kLotLeft, top}}),
      hex_colour(0xEDF0F7));
  for (const auto& belt : level.belts) {
    c.fill_polygon(v(Polygon{{kViewLeft, 0.42}, {-kViewLeft, 0.42}, {-kViewLeft, 2.62}, {kViewLeft, 2.62}}),
                   hex_colour(0x66729A));
    // Belt lists can reach beyond the picture. Only cars with x between -6.8 and 6.8 are drawn, so
    // that none spills into the next cell of a contact sheet.
    for (const auto& car : belt.cars)
      if (car.pos.x > kViewLeft + 0.5 && car.pos.x < -kViewLeft - 0.5) draw_car(c, v, car, car.pos, 0);
  }
  for (const auto& g : level.garages) {
    c.fill_polygon(v(garage_outline(g)), hex_colour(0x98A3C6));
    c.outline_polygon(v(garage_outline(g)), kInk, std::max(1.0, scale * 0.06));
    // Only the first car in the queue is drawn, where it will stand outside; the number on the
    // garage counts the whole queue, that car included.
    if (!g.cars.empty()) draw_car(c, v, g.cars.front(), garage_entrance(g, g.cars.front().size), g.dir);
    char count[8];
    std::snprintf(count, sizeof count, "%d", int(g.cars.size()));
    Vec2 p = v(g.pos);
    c.text(p.x - scale * 0.2, p.y - scale * 0.3, count, kInk, scale / 12);
  }
  // Higher cars first, so that lower ones are drawn in front, as in the game.
  std::vector<size_t> order(level.cars.size());
  // Sorts indexes, as the level is const. The stable sort leaves cars of equal height in list
  // order, so the picture is the same on each run.
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return level.cars[a].pos.y > level.cars[b].pos.y; });
  for (size_t i : order) draw_car(c, v, level.cars[i], level.cars[i].pos, level.cars[i].dir);
}

void write_contact_sheet(const std::vector<Level>& levels, const std::vector<std::string>& labels,
                         const std::string& path, int columns, double scale) {
  // Each cell has room for its board plus a margin, with 16 pixels above the board for the label.
  double cell_w = kViewWidth * scale + 6, cell_h = kViewHeight * scale + 18;
  // Rounds up, so a part-filled last row gets its space: 31 levels in 15 columns need 3 rows.
  int rows = (int(levels.size()) + columns - 1) / columns;
  Canvas canvas(int(columns * cell_w), int(rows * cell_h), Colour{255, 255, 255, 255});
  for (size_t i = 0; i < levels.size(); ++i) {
    const size_t column = i % size_t(columns), row = i / size_t(columns);
    double x = double(column) * cell_w + 3, y = double(row) * cell_h + 16;
    canvas.text(x, y - 14, labels[i], kInk, 1.4);
    draw_board(canvas, levels[i], x, y, scale);
  }
  canvas.write_png(path);
}

void write_difficulty_plot(const std::vector<PlotSeries>& series, const std::vector<LevelGoal>& goals,
                           const std::string& path) {
  const int w = 1500, h = 760, left = 80, right = 30, top = 60, bottom = 70;
  Canvas c(w, h, Colour{255, 255, 255, 255});
  double pw = w - left - right, ph = h - top - bottom;
  size_t n = goals.size();
  // Each level owns an equal strip with its centre at the whole number. With 150 goals, level 1
  // sits at 80 + 0.5 / 150 * 1390, about 84.6.
  auto px = [&](double level) { return left + (level - 0.5) / double(n) * pw; };
  // A rate of 1 is at the top edge and 0 at the bottom: 0.5 gives 60 + 0.5 * 630 = 375.
  auto py = [&](double rate) { return top + (1 - rate) * ph; };
  // Drawn first, so that the grid and curves stay visible on top. A bar covers 0.9 of its level's
  // strip and turns reddish where the goal's upper end is at most 0.3.
  for (size_t i = 0; i < n; ++i)  // the goal of each level as a pale bar
    c.rect(px(double(i) + 0.55), py(goals[i].max_win), px(double(i) + 1.45), py(goals[i].min_win),
           goals[i].max_win <= 0.3 ? Colour{250, 200, 200, 255} : Colour{205, 222, 250, 255});
  for (int k = 0; k <= 10; ++k) {
    c.line({double(left), py(k / 10.0)}, {double(w - right), py(k / 10.0)}, Colour{225, 225, 230, 255}, 1);
    c.text(left - 42, py(k / 10.0) - 6, std::to_string(k * 10) + "%", kInk, 1.6);
  }
  for (int level = 10; level <= int(n); level += 10)
    c.text(px(level) - 10, h - bottom + 10, std::to_string(level), kInk, 1.6);
  c.text(w / 2.0 - 40, h - 30, "level", kInk, 2);
  c.text(left, 18, "Share of 240 games won, by level (bars: the goal for the attentive player)", kInk, 2);
  for (size_t s = 0; s < series.size(); ++s) {
    const auto& v = series[s].values;
    // Value i belongs to level i + 1. Starting at 1 joins each value to the one before it, so a
    // series of one value shows only its square marker.
    for (size_t i = 1; i < v.size(); ++i)
      c.line({px(double(i)), py(v[i - 1])}, {px(double(i + 1)), py(v[i])}, series[s].colour, 1.5);
    for (size_t i = 0; i < v.size(); ++i)
      c.rect(px(double(i) + 1.0) - 2.5, py(v[i]) - 2.5, px(double(i) + 1.0) + 2.5, py(v[i]) + 2.5,
             series[s].colour);
    double lx = left + 20 + double(s) * 330;
    c.rect(lx, 40, lx + 24, 48, series[s].colour);
    c.text(lx + 30, 38, series[s].name, kInk, 1.6);
  }
  c.write_png(path);
}

}  // namespace levels
