// StringUtils: splitting, numbers in spreadsheet cells, random texts and short number texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zorv::Utils {

class StringUtils {
 public:
  // The parts between occurrences of the separator, empty parts kept.
  static std::vector<std::string> Split(std::string_view strValue, std::string_view splitValue);
  static std::vector<std::string> SplitParams(std::string_view strValue) { return Split(strValue, ","); }
  // For each comma-separated part, the number its digits make (one entry) or nothing (an empty entry);
  // a part whose digits do not make a 32-bit integer is reported on standard output and left empty.
  static std::vector<std::vector<int>> GetNumbersFromString(std::string_view input);
  static std::string RandomString(std::string_view characters, int length);
  // The number among the cell's other characters; -999, with a warning line, when there is none. The
  // integer form rounds halves to the even neighbour.
  static int ConvertExcelToInt(std::string_view input);
  static float ConvertExcelToFloat(std::string_view input);
  // "1.5M", "150K" (from 100,000 on), "99999"; the number as FloatText writes it.
  static std::string NumericToCurrency(float number);
  // A float as the framework prints it: up to seven significant digits, no trailing zeros ("0.3333333").
  static std::string FloatText(float value);
  static std::string ShortenString(std::string_view input, int length);
};

}  // namespace Zorv::Utils
