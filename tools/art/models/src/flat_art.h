// Flat vector art drawn straight into pixels: the roof arrows, the question marks and the counter panels.
#pragma once

#include <functional>
#include <vector>

#include "tools/art/models/src/render.h"

namespace models {

struct Paint {
  Vec3 colour;
  float alpha = 0;
};

struct Point2 {
  float x = 0, y = 0;
};

// Samples paint(x, y) 4 x 4 times per pixel; x and y are world units from the pivot, y up the screen.
Image draw_flat(const Frame& frame, const std::function<Paint(float x, float y)>& paint);

// Signed distance to a closed polygon.
float polygon_distance(Point2 p, const std::vector<Point2>& corners);

// The roof arrow pointing along +y in its own ground axes, of the given length; < 0 inside the white.
float arrow_distance(Point2 p, float length);

// An upright question mark about 0.54 high; < 0 inside the white.
float question_distance(Point2 p);

// White inside, the dark edge for edge units around it, clear beyond.
Paint white_with_edge(float distance, float edge);

}  // namespace models
