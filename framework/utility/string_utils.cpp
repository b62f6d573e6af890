/*
 * Splits text, pulls numbers out of mixed characters, and builds random or shortened texts.
 * GetNumbersFromString works on the pieces from Split and keeps digits alone, while the two cell
 * conversions share CellNumber, which also keeps points and minus signs. Text that yields no
 * number is reported and answered with a placeholder, so callers have to check for it.
 */
#include "framework/utility/string_utils.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Zorv::Utils {
namespace {

// The cell's digits, points and minus signs, parsed as a float; nothing when they make no number.
std::optional<float> CellNumber(std::string_view input, std::string& cleaned) {
  // Appends to the caller's string, which must start empty and later serves the warning text.
  // "$1,234.50" becomes "1234.50"; "3-4" keeps its minus and fails, as parsing ends before it.
  for (char c : input) {
    if ((c >= '0' && c <= '9') || c == '.' || c == '-') cleaned += c;
  }
  float value = 0;
  const auto [end, error] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
  if (cleaned.empty() || error != std::errc() || end != cleaned.data() + cleaned.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> StringUtils::Split(std::string_view strValue, std::string_view splitValue) {
  std::vector<std::string> parts;
  // An empty separator matches at every position without advancing, so the loop below would never
  // end.
  if (splitValue.empty()) return {std::string(strValue)};
  size_t start = 0;
  for (size_t at = strValue.find(splitValue); at != std::string_view::npos;
       at = strValue.find(splitValue, start)) {
    parts.emplace_back(strValue.substr(start, at - start));
    start = at + splitValue.size();
  }
  // The tail after the last separator is added even when empty: "a," gives "a" and "", and empty
  // input gives one empty part.
  parts.emplace_back(strValue.substr(start));
  return parts;
}

std::vector<std::vector<int>> StringUtils::GetNumbersFromString(std::string_view input) {
  std::vector<std::vector<int>> result;
  for (const std::string& part : Split(input, ",")) {
    std::string digits;
    for (char c : part) {
      // Signs and points are dropped too, so "-12" gives 12.
      if (c >= '0' && c <= '9') digits += c;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size()) {
      result.push_back({value});
    } else {
      std::printf("Cannot convert '%s' to integer.\n", digits.c_str());
      // The empty entry keeps result indices in step with the parts.
      result.emplace_back();
    }
  }
  return result;
}

std::string StringUtils::RandomString(std::string_view characters, int length) {
  std::string text;
  // There is no index to draw from an empty set.
  if (characters.empty()) return text;
  for (int i = 0; i < length; ++i) {
    text +=
        characters[static_cast<size_t>(engine::SharedRandom().Range(0, static_cast<int>(characters.size())))];
  }
  return text;
}

float StringUtils::ConvertExcelToFloat(std::string_view input) {
  std::string cleaned;
  if (std::optional<float> value = CellNumber(input, cleaned)) return *value;
  engine::log::Warning("Unable to convert '" + cleaned + "' to a number.");
  return -999;
}

int StringUtils::ConvertExcelToInt(std::string_view input) {
  std::string cleaned;
  const std::optional<float> value = CellNumber(input, cleaned);
  // 2147483520 is the largest float below 2^31; the int maximum written as a float would round up
  // to 2^31 and let an undefined cast through.
  const bool fits = value && *value >= -2147483648.0f && *value <= 2147483520.0f;  // floats that fit an int
  if (!fits) {
    engine::log::Warning("Unable to convert '" + cleaned + "' to a number.");
    return -999;
  }
  // 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(*value));  // the default rounding: halves to even
}

std::string StringUtils::FloatText(float value) { return fmt::format("{:.7g}", value); }

std::string StringUtils::NumericToCurrency(float number) {
  // Tested from the largest unit down; negative numbers match no threshold and are written without
  // a suffix.
  if (number >= 1e9f) return FloatText(number / 1e9f) + "B";
  if (number >= 1e6f) return FloatText(number / 1e6f) + "M";
  if (number >= 1e5f) return FloatText(number / 1e3f) + "K";
  return FloatText(number);
}

std::string StringUtils::ShortenString(std::string_view input, int length) {
  // Length counts bytes and leaves out the dots: "abcdef" at 3 gives "abc...". A negative length
  // returns the text whole.
  if (length >= 0 && static_cast<size_t>(length) < input.size())
    return std::string(input.substr(0, length)) + "...";
  return std::string(input);
}

}  // namespace Zorv::Utils
