// Rich text: UTF-8 text with the tags <b>, <i>, <size=N> and <color=#RRGGBB|#RRGGBBAA|name>, each closed by
// its </...>. A tag that is not one of these, or is not well formed, stays in the text as written.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct StyledChar {
  uint32_t codepoint = 0;
  float size = 0;  // the text's size unless a <size> tag says otherwise
  Color color;
  bool hasColor = false;  // a <color> tag set it; otherwise the text's colour applies
  bool bold = false;
  bool italic = false;
};

// Decodes UTF-8; malformed bytes become U+FFFD.
void DecodeUtf8(std::string_view text, std::vector<uint32_t>& out);
// The characters of the text with their styles. With rich off, tags are plain characters.
void ParseRichText(std::string_view text, float baseSize, bool rich, std::vector<StyledChar>& out);
// A colour by tag name ("red", "white", ...) or "#hex"; nothing for neither.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine
