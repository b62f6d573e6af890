/*
 * Builds rich-text tags and measures UTF-8 text by passing over continuation bytes. The overloads
 * that take a Color write it as # and six digits and hand over to the string ones. Text is
 * inserted as given, so tags already in it are kept.
 */
#include "framework/effects/text_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace TextUtils {

namespace {
// The clamp holds a channel to two digits: 1.2 gives 306 and is cut to 255.
int Channel(float value) { return std::clamp(static_cast<int>(std::lround(value * 255.0f)), 0, 255); }
// A byte that carries on the character before it.
bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
}  // namespace

size_t CharacterCount(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char b) { return !Continues(b); }));
}

// Does not cut inside a character: for "aéb" and a count of 2 it returns 3, the byte where the
// third character starts. A count beyond the text gives its whole length.
size_t CharactersBytes(std::string_view text, size_t count) {
  size_t at = 0;
  for (size_t started = 0; at < text.size(); ++at) {
    if (!Continues(text[at]) && started++ == count) break;
  }
  return at;
}

std::string HexRgb(const engine::Color& color) {
  return fmt::format("{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

std::string TextWith(std::string_view text, int size) {
  return fmt::format("<size={}>{}</size>", size, text);
}

std::string TextWith(std::string_view text, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, text);
}

std::string TextWith(std::string_view text, std::string_view color, int size) {
  return fmt::format("<size={}><color={}>{}</color></size>", size, color, text);
}

std::string TextWith(std::string_view text, const engine::Color& color) {
  return TextWith(text, "#" + HexRgb(color));
}

std::string TextWith(std::string_view text, const engine::Color& color, int size) {
  return TextWith(text, "#" + HexRgb(color), size);
}

}  // namespace TextUtils
