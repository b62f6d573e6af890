#include "game/shop/discount_badge.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsSeparator(char c) { return c == '.' || c == ',' || c == ' ' || c == '\''; }

// The span of the number within the text: digits and the separators between them.
std::string_view NumberIn(std::string_view text) {
  const size_t first = text.find_first_of("0123456789");
  if (first == std::string_view::npos) return {};
  size_t last = first;
  for (size_t i = first; i < text.size() && (IsDigit(text[i]) || IsSeparator(text[i])); ++i)
    if (IsDigit(text[i])) last = i;
  return text.substr(first, last - first + 1);
}

// The text around the number: the currency sign and its spacing.
std::string CurrencyOf(std::string_view text) {
  const std::string_view number = NumberIn(text);
  const size_t at = text.find(number);
  std::string rest = std::string(text.substr(0, at)) + "|" + std::string(text.substr(at + number.size()));
  std::erase(rest, ' ');
  return rest;
}

}  // namespace

std::optional<double> PriceAmount(std::string_view price) {
  const std::string_view number = NumberIn(price);
  if (number.empty()) return std::nullopt;
  // The last '.' or ',' followed by one or two digits marks the fraction; every other separator groups.
  const size_t mark = number.find_last_of(".,");
  const bool fraction = mark != std::string_view::npos && number.size() - mark - 1 <= 2;
  double whole = 0, part = 0, scale = 1;
  for (size_t i = 0; i < number.size(); ++i) {
    if (!IsDigit(number[i])) continue;
    const int digit = number[i] - '0';
    if (fraction && i > mark) {
      scale /= 10;
      part += digit * scale;
    } else {
      whole = whole * 10 + digit;
    }
  }
  return whole + part;
}

std::string DiscountBadge(std::string_view price, std::string_view reference) {
  const std::optional<double> offer = PriceAmount(price), full = PriceAmount(reference);
  // A text of more digits than a double holds reads as infinite, and gives no figure.
  if (!offer || !full || !std::isfinite(*offer) || !std::isfinite(*full) || *full <= 0 ||
      CurrencyOf(price) != CurrencyOf(reference))
    return {};
  // Rounded down, so that the badge never claims more than the prices give.
  const int percent = static_cast<int>(std::floor((1 - *offer / *full) * 100 + 1e-9));
  if (percent <= 0 || percent >= 100) return {};
  return fmt::format("-{}%", percent);
}
