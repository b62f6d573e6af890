/*
 * Counts, cuts and trims UTF-8 by stepping over whole characters: a first byte and the
 * continuation bytes after it. Malformed text is not rejected, and each step moves at least one
 * byte, so the loops end.
 */
#include "sdk/utility/text_utils.h"

#include <array>
#include <cstdint>

namespace Nerav::Utilities {
namespace {

// Continuation bytes have the top bits 10, which is 0x80 to 0xBF.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the character that starts at `i` (a stray byte counts as one character).
size_t CharacterLength(std::string_view text, size_t i) {
  size_t n = 1;
  while (i + n < text.size() && IsContinuation(static_cast<unsigned char>(text[i + n]))) ++n;
  return n;
}

uint32_t Decode(std::string_view ch) {
  const auto b0 = static_cast<unsigned char>(ch[0]);
  if (ch.size() == 1) return b0;
  // The mask strips the length bits of the first byte. E3 80 80 has three bytes, so the mask is
  // 0x0F, leaving 3; two shifts by six give 0x3000. `ch` must not be empty.
  uint32_t cp = b0 & (0xFF >> (ch.size() + 1));
  for (size_t i = 1; i < ch.size(); ++i) cp = (cp << 6) | (static_cast<unsigned char>(ch[i]) & 0x3F);
  return cp;
}

bool IsSpace(uint32_t cp) {
  static constexpr std::array<uint32_t, 8> others{0x85, 0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
  if ((cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || (cp >= 0x2000 && cp <= 0x200A)) return true;
  for (uint32_t o : others) {
    if (cp == o) return true;
  }
  return false;
}

}  // namespace

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += CharacterLength(text, i)) ++count;
  return count;
}

std::string FirstCharacters(std::string_view text, size_t count) {
  size_t i = 0;
  // A count beyond the text's length returns all of it.
  for (size_t taken = 0; i < text.size() && taken < count; ++taken) i += CharacterLength(text, i);
  return std::string(text.substr(0, i));
}

std::string_view TrimWhiteSpace(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size()) {
    const size_t n = CharacterLength(text, begin);
    if (!IsSpace(Decode(text.substr(begin, n)))) break;
    begin += n;
  }
  size_t end = text.size();
  while (end > begin) {
    // Walks back from the last byte to the character's first one, never past `begin`.
    size_t start = end - 1;
    while (start > begin && IsContinuation(static_cast<unsigned char>(text[start]))) --start;
    if (!IsSpace(Decode(text.substr(start, end - start)))) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

}  // namespace Nerav::Utilities
