/*
 * Turns lenient text into numbers and booleans and writes numbers back as text. Every numeric
 * conversion goes through Simplify, which peels off the decoration and leaves bare digits;
 * ParseNumber and ParseInteger then read those digits with the C library and reject what does not
 * fit. The converters with a default sit on top and turn a missing result into the caller's value,
 * so bad text raises no error. The boolean conversion stands apart and only compares words. No
 * state is kept between calls.
 */
#include "sdk/config/number_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "sdk/utility/text_utils.h"

namespace Nerav {
namespace {

using Utilities::TrimWhiteSpace;

bool StripPrefix(std::string_view& s, std::string_view prefix) {
  if (!s.starts_with(prefix)) return false;
  s.remove_prefix(prefix.size());
  return true;
}
bool StripSuffix(std::string_view& s, std::string_view suffix) {
  if (!s.ends_with(suffix)) return false;
  s.remove_suffix(suffix.size());
  return true;
}

// The text reduced to digits, one point and an exponent, with its sign; nothing when it is malformed.
struct Plain {
  // Held apart from the digits, so that ParseInteger can read a bare magnitude and check its range
  // by sign.
  bool negative = false;
  std::string digits;  // "1234.50e3"
};

// Peels from the outside in: white space, currency sign, parentheses, then one sign. " $(1,234.50)
// " becomes "(1,234.50)", then "1,234.50" with negative set, and ends as the digits "1234.50".
std::optional<Plain> Simplify(std::string_view text) {
  std::string_view s = TrimWhiteSpace(text);
  Plain plain;
  for (std::string_view currency : {"\xC2\xA4", "$"}) {
    if (StripPrefix(s, currency) || StripSuffix(s, currency)) s = TrimWhiteSpace(s);
  }
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    plain.negative = true;
    s = TrimWhiteSpace(s.substr(1, s.size() - 2));
  }
  int signs = 0;
  if (StripPrefix(s, "-"))
    plain.negative = !plain.negative, ++signs;
  else if (StripPrefix(s, "+"))
    ++signs;
  if (StripSuffix(s, "-"))
    plain.negative = !plain.negative, ++signs;
  else if (StripSuffix(s, "+"))
    ++signs;
  // One sign at either end is the limit, so "-5-" is malformed; a text that was only decoration is
  // empty by now.
  if (signs > 1 || s.empty()) return std::nullopt;

  bool point = false, exponent = false, digit = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      plain.digits += c;
      digit = true;
    } else if (c == ',' && !point && !exponent && digit) {
      // Commas are dropped without checking the size of the groups, but only after a digit and
      // before any point or exponent: "1,234" gives 1234, while ",5" and "1.2,3" are refused.
      continue;  // thousands separator
    } else if (c == '.' && !point && !exponent) {
      plain.digits += c;
      point = true;
    } else if ((c == 'e' || c == 'E') && digit && !exponent) {
      plain.digits += 'e';
      exponent = true;
      if (i + 1 < s.size() && (s[i + 1] == '-' || s[i + 1] == '+')) plain.digits += s[++i];
      // An exponent mark at the end of the text has no power to read, as in "5e".
      if (i + 1 >= s.size()) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  // Refuses a lone "." that passed the loop; ".5" and "5." both hold a digit and go on.
  if (!digit) return std::nullopt;
  return plain;
}

}  // namespace

std::optional<double> NumberUtils::ParseNumber(std::string_view text) {
  const std::optional<Plain> plain = Simplify(text);
  if (!plain) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(plain->digits.c_str(), &end);
  // The whole text must have been consumed, and an overflow such as "1e999", which strtod returns
  // as infinity, counts as no number.
  if (end != plain->digits.c_str() + plain->digits.size() || !std::isfinite(value)) return std::nullopt;
  return plain->negative ? -value : value;
}

// Plain digits are read as an integer and not through a double, which is exact only up to 2^53.
// "12.00" gives 12 and "12.5" gives nothing; only a text with an exponent takes the double path
// below.
std::optional<int64_t> NumberUtils::ParseInteger(std::string_view text) {
  const std::optional<Plain> plain = Simplify(text);
  if (!plain) return std::nullopt;
  const std::string& d = plain->digits;
  if (d.find('e') == std::string::npos) {
    // Exact: whole digits, then only zeros after the point.
    const size_t point = d.find('.');
    const std::string whole = d.substr(0, point);
    if (point != std::string::npos && d.find_first_not_of('0', point + 1) != std::string::npos) return {};
    // Reached by texts such as ".0", whose part before the point is empty.
    if (whole.empty()) return int64_t{0};
    // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would be
    // mistaken for a new one.
    errno = 0;
    char* end = nullptr;
    const unsigned long long magnitude = std::strtoull(whole.c_str(), &end, 10);
    if (errno == ERANGE) return std::nullopt;
    const auto limit = static_cast<unsigned long long>(std::numeric_limits<int64_t>::max());
    // The negative range reaches one further than the positive: 9223372036854775808 is accepted
    // only with a minus, and the unsigned subtraction below then yields the smallest int64_t
    // without signed overflow.
    if (magnitude > limit + (plain->negative ? 1 : 0)) return std::nullopt;
    return plain->negative ? static_cast<int64_t>(0ULL - magnitude) : static_cast<int64_t>(magnitude);
  }
  const std::optional<double> value = ParseNumber(text);
  // The bound lies just under the largest int64_t, because casting a double outside the range is
  // undefined. "1.5e3" gives 1500, "1.5e0" is no whole number.
  if (!value || std::trunc(*value) != *value || std::fabs(*value) >= 9.2e18) return std::nullopt;
  return static_cast<int64_t>(*value);
}

int64_t NumberUtils::ConvertStringToLong(std::string_view text, int64_t defVal) {
  if (text.empty()) return defVal;
  return ParseInteger(text).value_or(defVal);
}

int32_t NumberUtils::ConvertStringToInt(std::string_view text, int32_t defVal) {
  if (text.empty()) return defVal;
  const std::optional<int64_t> value = ParseInteger(text);
  // Out-of-range values take the default and are not cut to 32 bits: 3000000000 returns defVal.
  if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max())
    return defVal;
  return static_cast<int32_t>(*value);
}

float NumberUtils::ConvertStringToFloat(std::string_view text, float defVal) {
  if (text.empty()) return defVal;
  const std::optional<double> value = ParseNumber(text);
  return value ? static_cast<float>(*value) : defVal;
}

double NumberUtils::ConvertStringToDouble(std::string_view text, double defVal) {
  if (text.empty()) return defVal;
  return ParseNumber(text).value_or(defVal);
}

// The text is not trimmed, so " true" matches neither list and returns defVal. Unlike the numeric
// converters, an empty text does not give the default.
bool NumberUtils::ConvertStringToBool(std::string_view text, bool defVal) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  static constexpr std::array<std::string_view, 6> truths{"1", "true", "t", "yes", "y", "on"};
  static constexpr std::array<std::string_view, 7> falsehoods{"0", "false", "f", "no", "n", "off", ""};
  if (std::find(truths.begin(), truths.end(), lower) != truths.end()) return true;
  if (std::find(falsehoods.begin(), falsehoods.end(), lower) != falsehoods.end()) return false;
  return defVal;
}

std::string NumberUtils::ConvertNumberToString(int64_t value) { return std::to_string(value); }
// Gives the shortest text that reads back as the same double, so 0.1 is written "0.1".
std::string NumberUtils::ConvertNumberToString(double value) { return fmt::format("{}", value); }

}  // namespace Nerav
