// The eight game colours (red, orange, yellow, green, sky, blue, purple, pink) and the mystery look.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/art/models/src/maths.h"

namespace models {

constexpr int kColourCount = 8;
constexpr std::array<uint32_t, kColourCount> kColourHex = {0xD81F36, 0xFF7710, 0xFFF03C, 0x2CD388,
                                                           0x45E0FF, 0x3A7CFF, 0x6016B4, 0xFC7DB9};
constexpr uint32_t kMysteryHex = 0x4A4D58;

inline std::vector<Vec3> game_colours() {
  std::vector<Vec3> out;
  out.reserve(kColourHex.size());
  for (uint32_t hex : kColourHex) out.push_back(rgb(hex));
  return out;
}

}  // namespace models
