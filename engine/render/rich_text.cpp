/*
 * Turns tagged UTF-8 text into one styled record per code point. ParseRichText walks the text from
 * left to right, offers a '<' to ApplyTag and decodes the runs between tags with DecodeUtf8.
 * ApplyTag keeps two stacks in step: the styles, whose bottom entry is the base style, and the
 * kinds of the open tags, so the style stack is one entry taller. A refused tag changes neither
 * stack, and its characters come out as text.
 */
#include "engine/render/rich_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace engine {

void DecodeUtf8(std::string_view text, std::vector<uint32_t>& out) {
  out.clear();
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell how many continuation bytes follow, -1 for a byte that cannot
    // lead. For E2 82 AC, E2 >> 4 is 14, so two follow, and the payloads 2, 2 and 0x2C join to
    // 0x20AC.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1f) : extra == 2 ? (b & 0x0f) : (b & 0x07);
    bool ok = extra >= 0;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + k >= text.size()) {
        ok = false;
        break;
      }
      const auto c = static_cast<unsigned char>(text[i + k]);
      ok = (c >> 6) == 2;
      cp = (cp << 6) | (c & 0x3f);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips one byte, not the whole sequence, so a good character after a cut one survives: E2
      // 82 41 gives U+FFFD, U+FFFD, 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
}

std::optional<Color> ParseTagColor(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
    value = value.substr(1, value.size() - 2);
  if (!value.empty() && value.front() == '#') return Color::Parse(value);
  std::string lower(value);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  static const std::pair<const char*, uint32_t> names[] = {
      {"red", 0xFF0000},     {"green", 0x008000},  {"blue", 0x0000FF},   {"white", 0xFFFFFF},
      {"black", 0x000000},   {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"cyan", 0x00FFFF},
      {"magenta", 0xFF00FF}, {"grey", 0x808080},   {"gray", 0x808080},   {"purple", 0x800080},
      {"lime", 0x00FF00},    {"brown", 0xA52A2A}};
  for (const auto& [name, rgb] : names) {
    if (lower == name) return Color::FromHex(rgb);
  }
  return std::nullopt;
}

namespace {

struct Style {
  float size;
  Color color;
  bool hasColor = false;
  bool bold = false;
  bool italic = false;
};

// Applies the tag at text[i] (a '<'); returns its length, or 0 when it is no tag of ours.
size_t ApplyTag(std::string_view text, size_t i, std::vector<Style>& stack, std::vector<char>& kinds) {
  const size_t close = text.find('>', i);
  if (close == std::string_view::npos) return 0;
  std::string_view tag = text.substr(i + 1, close - i - 1);
  const size_t length = close - i + 1;
  if (tag.starts_with('/')) {
    const std::string_view name = tag.substr(1);
    const char kind = name == "b"       ? 'b'
                      : name == "i"     ? 'i'
                      : name == "size"  ? 's'
                      : name == "color" ? 'c'
                                        : '\0';
    // A closing tag must match the innermost open one: with b and then i open, a closing b is
    // refused.
    if (!kind || kinds.empty() || kinds.back() != kind) return 0;
    kinds.pop_back();
    stack.pop_back();
    return length;
  }
  // Copies the innermost style, so a nested tag changes its own property and inherits the others.
  Style next = stack.back();
  char kind = 0;
  if (tag == "b") {
    next.bold = true;
    kind = 'b';
  } else if (tag == "i") {
    next.italic = true;
    kind = 'i';
  } else if (tag.starts_with("size=")) {
    const std::string_view value = tag.substr(5);
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || size <= 0) return 0;
    next.size = size;
    kind = 's';
  } else if (tag.starts_with("color=")) {
    const std::optional<Color> color = ParseTagColor(tag.substr(6));
    if (!color) return 0;
    next.color = *color;
    next.hasColor = true;
    kind = 'c';
  }
  if (!kind) return 0;
  stack.push_back(next);
  kinds.push_back(kind);
  return length;
}

}  // namespace

void ParseRichText(std::string_view text, float baseSize, bool rich, std::vector<StyledChar>& out) {
  out.clear();
  thread_local std::vector<Style> stack;
  thread_local std::vector<char> kinds;
  thread_local std::vector<uint32_t> codepoints;
  // The buffers outlive the call to reuse their memory, so tags left open by the previous text
  // must be cleared here.
  stack.assign(1, Style{baseSize, Color::White()});
  kinds.clear();
  size_t i = 0;
  while (i < text.size()) {
    if (rich && text[i] == '<') {
      if (size_t length = ApplyTag(text, i, stack, kinds)) {
        i += length;
        continue;
      }
    }
    // Searching from i + 1 takes a refused '<' into this run, so the loop moves on. Cutting at '<'
    // splits no character, since the bytes of a multi-byte sequence are 0x80 or above.
    size_t next = rich ? text.find('<', i + 1) : std::string_view::npos;
    if (next == std::string_view::npos) next = text.size();
    DecodeUtf8(text.substr(i, next - i), codepoints);
    const Style& s = stack.back();
    for (uint32_t cp : codepoints) out.push_back({cp, s.size, s.color, s.hasColor, s.bold, s.italic});
    i = next;
  }
}

}  // namespace engine
