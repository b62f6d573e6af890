// Writes the car tables in the layout of the game's CarData component.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/art/models/src/car_specs.h"
#include "tools/art/models/src/car_tables.h"
#include "tools/art/models/src/palette.h"

namespace models {
namespace {

// Tiny negatives print as "-0.0000"; folding them into "0.0000" keeps a zero coordinate written
// one way whatever its sign.
std::string number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", double(v));
  std::string s = text;
  if (s == "-0.0000") s = "0.0000";
  return s;
}

std::string point(Point p) { return "{\"x\": " + number(p.x) + ", \"y\": " + number(p.y) + "}"; }

// The separator goes before every point but the first, so an empty list gives "[]".
std::string points(const std::vector<Point>& list) {
  std::string out = "[";
  for (size_t i = 0; i < list.size(); i++) out += (i ? ", " : "") + point(list[i]);
  return out + "]";
}

// Nothing is escaped, so callers must pass text without quotes or backslashes; here that is sprite
// paths and hex colours.
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Ends with a comma, so another member has to follow it in the object.
std::string car_sprites() {
  std::string out = "  \"listCarSprites\": [\n";
  for (int c = 0; c < kColourCount; c++) {
    out += "    {\"sizeCarSprites\": [\n";
    for (int s = 0; s < kCarSizeCount; s++) {
      std::string base = "Cars/" + std::to_string(c) + "/Size" + std::to_string(s) + "/";
      out += "      {\"carSpriteDirects\": [";
      // Only the five drawn directions get a sprite path, while the outlines and arrow spots below
      // cover all eight.
      for (int d = 0; d < kDrawnDirections; d++) out += (d ? ", " : "") + quoted(base + std::to_string(d));
      out += "], \"spriteOpen\": " + quoted(base + "Open") + "}" + (s + 1 < kCarSizeCount ? ",\n" : "\n");
    }
    out += std::string("    ]}") + (c + 1 < kColourCount ? ",\n" : "\n");
  }
  return out + "  ],\n";
}

// The position in the list is the direction, so the loop must run from 0 upwards. Taking the
// outline function as a parameter lets the obstacle and touch tables share one layout.
std::string outlines(int size, std::vector<Point> (*outline)(int, int)) {
  std::string out = "[\n";
  for (int d = 0; d < kDirections; d++)
    out +=
        "        {\"carColliders\": " + points(outline(size, d)) + "}" + (d + 1 < kDirections ? ",\n" : "\n");
  return out + "      ]";
}

std::string car_colliders() {
  std::string out = "  \"sizeCarColliders\": [\n";
  for (int s = 0; s < kCarSizeCount; s++) {
    std::vector<Point> arrows;
    arrows.reserve(kDirections);
    for (int d = 0; d < kDirections; d++) arrows.push_back(arrow_position(s, d));
    out += "    {\n      \"colliderDirect\": " + outlines(s, obstacle_outline) + ",\n";
    out += "      \"posSit\": " + points(seat_positions(s)) + ",\n";
    out += "      \"listPosArrow\": " + points(arrows) + ",\n";
    out += "      \"colliderTouch\": " + outlines(s, touch_outline) + "\n";
    out += std::string("    }") + (s + 1 < kCarSizeCount ? ",\n" : "\n");
  }
  return out + "  ],\n";
}

// Both lists are indexed by colour and filled in one loop to stay in step. This part has no
// trailing comma, so it must come last.
std::string board_colours() {
  std::string backgrounds = "  \"spriteBgTxt\": [", colours = "  \"colorsBoard\": [";
  for (int c = 0; c < kColourCount; c++) {
    // Eight characters hold '#', six digits and the closing null, which is enough while colours
    // stay within 0xFFFFFF.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06X", unsigned(kColourHex[size_t(c)]));
    backgrounds += (c ? ", " : "") + quoted("Garage/CounterBg/" + std::to_string(c));
    colours += (c ? ", " : "") + quoted(hex);
  }
  return backgrounds + "],\n" + colours + "]\n";
}

}  // namespace

std::string car_tables_json() { return "{\n" + car_sprites() + car_colliders() + board_colours() + "}\n"; }

void write_car_tables(const std::string& file) {
  std::filesystem::path path(file);
  // A bare file name has no parent folder, so there is nothing to create.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps "\n" as it is on every platform, so the line endings do not depend on where
  // the tool runs.
  std::ofstream out(file, std::ios::binary);
  out << car_tables_json();
  // A failed open is caught here as well, since the stream stays in its failed state through the
  // write.
  if (!out) throw std::runtime_error(file + ": cannot write the car tables");
}

}  // namespace models
