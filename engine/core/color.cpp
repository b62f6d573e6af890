/*
 * Converts between hex text and float channels: Parse checks the text and gathers its digits into
 * one integer, FromHex splits that into channels, and ToHex goes the other way.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

Color Color::FromHex(uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 255) / 255.f, static_cast<float>((rgb >> 8) & 255) / 255.f,
          static_cast<float>(rgb & 255) / 255.f, alpha};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t value = 0;
  for (char ch : text.substr(1)) {
    if (!std::isxdigit(static_cast<unsigned char>(ch))) return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(ch))
                                                   ? ch - '0'
                                                   : std::tolower(static_cast<unsigned char>(ch)) - 'a' + 10);
  }
  if (text.size() == 7) return FromHex(value);
  // With eight digits the alpha is the lowest byte, so it is shifted out before FromHex:
  // "#FF800080" gives 0xFF8000 and alpha 128 / 255, about 0.5.
  return FromHex(value >> 8, static_cast<float>(value & 255) / 255.f);
}

std::string Color::ToHex() const {
  // Clamping first keeps each channel at two digits; 0.5 becomes 127.5 and rounds to 128, written
  // 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  if (a >= 1) return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
