// The measurements of the three car sizes. The renderer and the car tables both read them, so the
// outlines, seats and arrow spots in the tables fit the pictures.
#pragma once

namespace models {

constexpr float kCarScale = 0.35f;         // world units per car-local unit
constexpr float kParkedScale = 1.15f;      // a parked car is drawn this much larger than a board car
constexpr float kGroundToScreen = 0.839f;  // cos of the board camera's tilt: ground y on the screen
constexpr float kHeightToScreen = 0.544f;  // sin of that tilt: how far a height lifts a point on the screen
constexpr float kFootprintWidth = 1.0f;
constexpr float kTouchLift = 0.40f;  // the touch outline reaches this far above the footprint (the roof)

struct CarSize {
  float length;       // footprint, front to back
  float wheel_inset;  // wheel axle from each end
  float cabin_front, cabin_back;
  float roof;                   // roof height
  float lean_front, lean_back;  // how far the cabin leans in above the waist, per unit of height
  float cabin_half_width;
  int side_panes;
  // The open car: seats in rows of two along the well.
  int seat_rows;
  float seat_pitch, seat_centre;
  // The direction arrow lies on the roof, this far behind the pivot, this much longer than a car's.
  float arrow_behind, arrow_stretch;
};

constexpr CarSize kCarSizes[3] = {
    {1.40f, 0.36f, 0.40f, -0.58f, 0.76f, 0.55f, 0.32f, 0.45f, 2, 2, 0.42f, -0.13f, 0.115f, 1.00f},
    {1.85f, 0.36f, 0.62f, -0.90f, 0.80f, 0.55f, 0.15f, 0.45f, 3, 3, 0.42f, -0.14f, 0.16f, 1.13f},
    {2.40f, 0.46f, 1.19f, -1.19f, 0.84f, 0.22f, 0.10f, 0.47f, 5, 5, 0.385f, -0.095f, 0.02f, 1.20f},
};

constexpr int kCarSizeCount = 3;
constexpr int kDirections = 8;       // 0 up, then counter-clockwise in steps of 45 degrees
constexpr int kDrawnDirections = 5;  // 5..7 are 3..1 mirrored

// Seats sit this far either side of the centre line, and their anchor this high above the well floor's ground
// point.
constexpr float kSeatX = 0.191f;
constexpr float kSeatAnchorHeight = 0.093f;
// The cushion's top centre, which a seated guest rests on: its height and how far it lies ahead of the row
// centre.
constexpr float kCushionTop = 0.42f, kCushionForward = 0.03f;

// The arrow: ground width and length for the smallest car, and its dark edge.
constexpr float kArrowWidth = 0.48f, kArrowLength = 0.59f, kArrowEdge = 0.04f;

}  // namespace models
