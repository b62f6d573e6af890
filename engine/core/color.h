// Color: RGBA in 0..1 (sRGB, as the art is painted), written in data files as "#RRGGBB" or "#RRGGBBAA".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static Color FromHex(uint32_t rgb, float alpha = 1);
  // Parses "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
  static std::optional<Color> Parse(std::string_view text);
  std::string ToHex() const;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend bool operator==(const Color&, const Color&) = default;
  friend Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
};

}  // namespace engine
