// TextUtils: wraps text in the rich-text size and colour tags that labels understand.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace TextUtils {

std::string TextWith(std::string_view text, int size);
std::string TextWith(std::string_view text, std::string_view color);
std::string TextWith(std::string_view text, std::string_view color, int size);
// A colour value is written as #RRGGBB; its opacity is dropped.
std::string TextWith(std::string_view text, const engine::Color& color);
std::string TextWith(std::string_view text, const engine::Color& color, int size);
// RRGGBB: each channel x 255, rounded and clamped, as two upper-case hexadecimal digits.
std::string HexRgb(const engine::Color& color);

// Characters of UTF-8 text: how many there are, and how many bytes the first `count` of them take.
size_t CharacterCount(std::string_view text);
size_t CharactersBytes(std::string_view text, size_t count);

}  // namespace TextUtils
