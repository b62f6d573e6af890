/*
 * Composes rendered sprites into a mock game board, to judge spacing, layering and outlines by
 * eye. The sheet entries are indexed by path, then cars, parked cars with their guests, and
 * buildings with props are painted in that order onto one opaque canvas, later ones covering
 * earlier ones. Positions are in world units with y up; the canvas turns them into pixels with y
 * down. A sprite that was not rendered stops the preview with an error.
 */
#include "tools/art/models/src/board_preview.h"

#include <map>
#include <stdexcept>

#include "tools/art/models/src/car_specs.h"
#include "tools/art/models/src/car_tables.h"

namespace models {
namespace {

// The visible world runs from x -7.5 to 7.5 and from y 6.8 down to -10.7.
constexpr float kLeft = -7.5f, kTop = 6.8f, kWidth = 15, kHeight = 17.5f;
constexpr float kGap = 0.09f;  // the least gap between footprints

// The map borrows its sprites, so the sheet entries must outlive the canvas.
struct Canvas {
  float scale;  // canvas pixels per world unit
  Image image;
  std::map<std::string, const Sprite*> sprites;

  const Sprite& get(const std::string& path) const {
    auto it = sprites.find(path);
    if (it == sprites.end()) throw std::runtime_error("board preview: sprite " + path + " was not rendered");
    return *it->second;
  }
  float px(float x) const { return (x - kLeft) * scale; }
  // Flips the axis: at 100 pixels a unit, world y 0 lands at row 680 and y 6.8 at row 0.
  float py(float y) const { return (kTop - y) * scale; }
};

// Outside the sprite every channel reads 0, so samples that miss it add no colour and no coverage.
float channel(const Image& s, int x, int y, int c) {
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
  return float(s.rgba[(size_t(y) * size_t(s.width) + size_t(x)) * 4 + size_t(c)]);
}

// Draws a sprite with its pivot at world (x, y) the way the engine would: scaled, optionally mirrored.
void draw(Canvas& canvas, const Sprite& sprite, float x, float y, float object_scale, bool mirrored = false) {
  // f is canvas pixels per sprite pixel.
  float f = canvas.scale * object_scale / sprite.ppu, cx = canvas.px(x), cy = canvas.py(y);
  const Image& s = sprite.image;
  // The extra pixels on each side make up for int() cutting off fractions and for the exclusive
  // end.
  int x0 = int(cx - sprite.pivot_x * f) - 1, x1 = int(cx + (float(s.width) - sprite.pivot_x) * f) + 2;
  int y0 = int(cy - sprite.pivot_y * f) - 1, y1 = int(cy + (float(s.height) - sprite.pivot_y) * f) + 2;
  Image patch{x1 - x0, y1 - y0, std::vector<uint8_t>(size_t(x1 - x0) * size_t(y1 - y0) * 4)};
  for (int j = 0; j < patch.height; j++)
    for (int i = 0; i < patch.width; i++) {
      float sum[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; k++) {  // 2 x 2 point samples per canvas pixel
        const int across = k % 2, down = k / 2;
        // Works backwards from canvas to sprite: samples at 0.25 and 0.75 of each canvas pixel
        // become offsets from the pivot in sprite pixels.
        float u = (float(x0 + i) + 0.25f + 0.5f * float(across) - cx) / f,
              v = (float(y0 + j) + 0.25f + 0.5f * float(down) - cy) / f;
        // Mirroring negates the offset before the pivot is added, so the sprite flips about its
        // pivot and stays in place.
        float sx = (mirrored ? -u : u) + sprite.pivot_x, sy = v + sprite.pivot_y;
        int ix = int(std::floor(sx)), iy = int(std::floor(sy));
        float a = channel(s, ix, iy, 3);
        for (int c = 0; c < 3; c++) sum[c] += channel(s, ix, iy, c) * a;
        sum[3] += a;
      }
      uint8_t* d = &patch.rgba[(size_t(j) * size_t(patch.width) + size_t(i)) * 4];
      // Colour is divided by the summed alpha, but alpha by the 4 samples: if two of four hit an
      // opaque sprite, the colour stays full and alpha is halved.
      for (int c = 0; c < 3; c++) d[c] = sum[3] > 0 ? to_byte(sum[c] / sum[3]) : 0;
      d[3] = to_byte(sum[3] / 4);
    }
  blend_over(canvas.image, patch, x0, y0);
}

// direction runs from 0 to 7; x and y are the pivot's place in the world.
struct Car {
  int colour, size, direction;
  float x, y;
  bool mystery = false;
};

// Lower cars are drawn in front, as the game sorts them.
void draw_cars(Canvas& canvas, std::vector<Car> cars) {
  // The sort is stable, so cars at the same height keep their order in the list.
  std::stable_sort(cars.begin(), cars.end(), [](const Car& a, const Car& b) { return a.y > b.y; });
  for (const Car& car : cars) {
    // Bodies exist for directions 0 to 4 only; 5 to 7 mirror 3 to 1, so direction 5 draws body 3
    // flipped.
    int drawn = car.direction <= 4 ? car.direction : 8 - car.direction;
    std::string size = "Size" + std::to_string(car.size), dir = std::to_string(drawn);
    std::string body = car.mystery ? sprite_path({"Data/Sprites/MysteryCar", size, dir})
                                   : sprite_path({"Cars", std::to_string(car.colour), size, dir});
    draw(canvas, canvas.get(body), car.x, car.y, kCarScale, car.direction > 4);
    // The mark is looked up by the real direction and never mirrored, unlike the body.
    Point arrow = arrow_position(car.size, car.direction);
    std::string mark = car.mystery     ? "Data/Sprites/Questions/"
                       : car.size == 0 ? "Data/Sprites/Arrows/"
                                       : "Data/Sprites/Arrows/Size" + std::to_string(car.size) + "/";
    draw(canvas, canvas.get(mark + std::to_string(car.direction)), car.x + arrow.x * kCarScale,
         car.y + arrow.y * kCarScale, kCarScale);
  }
}

// Packs: a row of cars facing up at the least gap, a column of vans facing left, a diagonal chain of buses.
std::vector<Car> board_cars() {
  std::vector<Car> cars;
  cars.reserve(13);
  // Centres lie 1.09 apart, from x -6.35 to -0.9, and neighbours alternate between directions 4
  // and 0.
  for (int i = 0; i < 6; i++) cars.push_back({i, 0, i % 2 ? 0 : 4, -6.35f + float(i) * (1 + kGap), 5.4f});
  for (int i = 0; i < 4; i++)
    cars.push_back({i + 3, 1, i % 2 ? 2 : 6, 3.7f, 5.6f - float(i) * (1 + kGap) * kGroundToScreen, i == 2});
  // Diagonal cars side by side: a neighbour sits along the car's own right-hand axis.
  float step = (1 + kGap) / std::sqrt(2.f);
  // Moving 1.09 / sqrt(2), about 0.77, along both ground axes puts the centres 1.09 apart; only
  // the vertical part is scaled to the screen.
  for (int i = 0; i < 3; i++)
    cars.push_back({i + 5, 2, 1, -5.6f + float(i) * step, 1.2f + float(i) * step * kGroundToScreen});
  // The mirrored chain: x grows while y falls, to match direction 7.
  for (int i = 0; i < 3; i++)
    cars.push_back({i, 2, 7, -0.6f + float(i) * step, 3.0f - float(i) * step * kGroundToScreen});
  // One car for each direction, with sizes cycling through 0, 1, 2, and a mystery car at direction
  // 5.
  for (int d = 0; d < 8; d++) cars.push_back({d, d % 3, d, -6.3f + float(d) * 1.85f, -1.6f, d == 5});
  return cars;
}

void draw_parked(Canvas& canvas) {
  for (int size = 0; size < kCarSizeCount; size++) {
    float x = -6 + float(size) * 1.7f, y = -5.6f;
    // Sizes 0, 1, 2 take colours 1, 3, 5, and the guests wear the colour of their car.
    int colour = size * 2 + 1;
    draw(canvas,
         canvas.get(sprite_path({"Cars", std::to_string(colour), "Size" + std::to_string(size), "Open"})), x,
         y, kCarScale);
    // Seats fill from the back row; lower rows are drawn in front.
    std::vector<Point> seats = seat_positions(size);
    std::stable_sort(seats.begin(), seats.end(), [](Point a, Point b) { return a.y > b.y; });
    for (Point seat : seats)
      draw(canvas, canvas.get(sprite_path({"Guests", std::to_string(colour), "sit/0"})),
           x + seat.x * kCarScale, y + seat.y * kCarScale, kCarScale * 1.2f);
  }
}

void draw_buildings(Canvas& canvas) {
  // The number is both sprite index and place: 0, 2 and 5 stand at x 0.6, 2.1 and 4.35.
  for (int t : {0, 2, 5}) {
    float x = 0.6f + float(t) * 0.75f, y = -5.8f;
    draw(canvas, canvas.get(sprite_path({"Garage", std::to_string(t)})), x, y, 1);
    draw(canvas, canvas.get(sprite_path({"Garage/CounterBg", std::to_string(t)})), x, y + 0.88f, 1);
  }
  draw(canvas, canvas.get("Props/Gatehouse"), 2.8f, -8.3f, 1);
  // Drawn after the gatehouse so that the guest stands in front of it.
  draw(canvas, canvas.get("Guests/6/run_front/2"), 2.8f, -8.2f, 1);
  draw(canvas, canvas.get("Props/Bush/0"), -5.8f, -9.0f, 1);
  draw(canvas, canvas.get("Props/Bush/1"), -3.8f, -9.2f, 1);
  draw(canvas, canvas.get("Props/Tree/0"), 6.2f, -9.4f, 1);
  const char* poses[] = {"idle/0", "idle/2", "run_front/1", "run_front/4", "run_left/0", "run_left/3"};
  // Guests 2 to 7 each take one pose, going left from x -1.2 to -4.2.
  for (int i = 0; i < 6; i++)
    draw(canvas, canvas.get(sprite_path({"Guests", std::to_string(i + 2), poses[i]})),
         -1.2f - float(i) * 0.6f, -9.9f, 1);
}

void line(Image& image, float x0, float y0, float x1, float y1, uint32_t hex) {
  // One step more than the longer side keeps each move below a pixel, so the line has no holes; it
  // also avoids dividing by 0 when both ends meet.
  int steps = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
  Vec3 k = rgb(hex);
  for (int i = 0; i <= steps; i++) {
    int x = int(x0 + (x1 - x0) * float(i) / float(steps)), y = int(y0 + (y1 - y0) * float(i) / float(steps));
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
    uint8_t* d = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    d[0] = uint8_t(k.x * 255), d[1] = uint8_t(k.y * 255), d[2] = uint8_t(k.z * 255), d[3] = 255;
  }
}

void outline(Canvas& canvas, const Car& car, const std::vector<Point>& poly, uint32_t hex) {
  // j trails i and starts at the last point, which closes the outline. For an empty polygon the
  // subtraction wraps, but the loop never runs.
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    line(canvas.image, canvas.px(car.x + poly[j].x * kCarScale), canvas.py(car.y + poly[j].y * kCarScale),
         canvas.px(car.x + poly[i].x * kCarScale), canvas.py(car.y + poly[i].y * kCarScale), hex);
}

Image board(const std::vector<SheetEntry>& entries, float scale, bool outlines) {
  Canvas canvas{scale, {}, {}};
  // If two entries share a path, the later one is used.
  for (const SheetEntry& e : entries) canvas.sprites[e.sprite.path] = &e.sprite;
  int w = int(kWidth * scale), h = int(kHeight * scale);
  canvas.image = {w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
  Vec3 lot = rgb(0xEDF0F7);
  for (size_t i = 0; i < canvas.image.rgba.size(); i += 4)
    canvas.image.rgba[i] = uint8_t(lot.x * 255), canvas.image.rgba[i + 1] = uint8_t(lot.y * 255),
    canvas.image.rgba[i + 2] = uint8_t(lot.z * 255), canvas.image.rgba[i + 3] = 255;
  std::vector<Car> cars = board_cars();
  // draw_cars sorts its own copy, so this list stays as it was for the outlines.
  draw_cars(canvas, cars);
  draw_parked(canvas);
  draw_buildings(canvas);
  // Outlines come last so that no sprite covers them; where the two coincide, the obstacle colour
  // replaces the touch colour.
  if (outlines)
    for (const Car& car : cars) {
      outline(canvas, car, touch_outline(car.size, car.direction), 0x3A7CFF);
      outline(canvas, car, obstacle_outline(car.size, car.direction), 0xE0203A);
    }
  return canvas.image;
}

}  // namespace

// The first two pictures differ only in the outlines; the third uses a different scale. Each board
// is finished before its file is written, so a missing sprite already stops the first one and
// leaves no picture.
void write_board_preview(const std::string& stem, const std::vector<SheetEntry>& entries) {
  write_png(stem + ".png", board(entries, kPhonePixelsPerUnit, false));
  write_png(stem + "_outlines.png", board(entries, kPhonePixelsPerUnit, true));
  write_png(stem + "_full.png", board(entries, kPixelsPerUnit, false));
}

}  // namespace models
