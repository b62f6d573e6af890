// NumberUtils: lenient text-to-value conversions with the invariant culture, for remote values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Nerav {

class NumberUtils {
 public:
  // White space, a leading or trailing sign, parentheses for a negative, thousands separators, a decimal
  // point, an exponent and a currency sign are accepted; an integer takes only zeros after the point.
  static int64_t ConvertStringToLong(std::string_view text, int64_t defVal);
  static int32_t ConvertStringToInt(std::string_view text, int32_t defVal);
  static float ConvertStringToFloat(std::string_view text, float defVal);
  static double ConvertStringToDouble(std::string_view text, double defVal);
  // "1 true t yes y on" are true and "0 false f no n off" and the empty text false, in any case.
  static bool ConvertStringToBool(std::string_view text, bool defVal);

  static std::string ConvertNumberToString(int64_t value);
  static std::string ConvertNumberToString(double value);

  // The lenient parse itself: nothing when the text is no number.
  static std::optional<double> ParseNumber(std::string_view text);
  static std::optional<int64_t> ParseInteger(std::string_view text);
};

}  // namespace Nerav
