// What a model answers: the distance to its nearest surface and that surface's material.
#pragma once

#include <cstdint>

#include "tools/art/models/src/maths.h"

namespace models {

// Surfaces that take the sprite's palette colour, and surfaces with a fixed colour.
enum class Surface : uint8_t {
  Paint,       // car paint or fabric in the palette colour, glossed
  PaintDark,   // recessed parts in a darker tone of the palette colour, unglossed
  PaintLight,  // palette colour lifted towards white (roof rails, vents)
  Cloth,       // guest fabric: palette colour with one soft highlight
  Glass,       // tinted window with a pale stripe
  Fixed,       // the colour given in Material::hex
};

struct Material {
  Surface surface = Surface::Paint;
  uint32_t hex = 0;
  bool glow = false;   // barely shaded: lamps, seats, faces, pale walls
  bool shiny = false;  // takes the gloss like paint does
};

constexpr Material kPaint{Surface::Paint};
constexpr Material kPaintDark{Surface::PaintDark};
constexpr Material kPaintLight{Surface::PaintLight};
constexpr Material kCloth{Surface::Cloth};
constexpr Material kGlass{Surface::Glass};
constexpr Material fixed(uint32_t hex) { return {Surface::Fixed, hex, false, false}; }
constexpr Material glowing(uint32_t hex) { return {Surface::Fixed, hex, true, false}; }
constexpr Material shiny(uint32_t hex) { return {Surface::Fixed, hex, false, true}; }

// The nearest surface found so far; models fold their parts into one with add().
struct Hit {
  float distance = 1e9f;
  Material material;

  void add(float d, Material m) {
    if (d < distance) distance = d, material = m;
  }
};

// A model in its own axes: x right, y forward, z up, the pivot at the origin on the ground.
class Model {
 public:
  virtual ~Model() = default;
  virtual Hit at(Vec3 p) const = 0;
};

// Another model drawn uniformly larger or smaller about its pivot.
class ScaledModel : public Model {
 public:
  ScaledModel(const Model& inner, float scale) : inner_(inner), scale_(scale) {}
  Hit at(Vec3 p) const override {
    Hit h = inner_.at(p * (1 / scale_));
    h.distance *= scale_;
    return h;
  }

 private:
  const Model& inner_;
  float scale_;
};

}  // namespace models
