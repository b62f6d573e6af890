/*
 * Turns the text of an enumerator list into names and values, cutting it at the commas and
 * counting up from 0 until an item gives its own value.
 */
#include "engine/core/enum_names.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

std::vector<EnumEntry> ParseEnumerators(std::string_view list) {
  std::vector<EnumEntry> entries;
  long long next = 0;
  while (!list.empty()) {
    const size_t comma = list.find(',');
    std::string_view item = Trim(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    // A trailing comma adds no entry and uses up no number.
    if (item.empty()) continue;
    const size_t equals = item.find('=');
    EnumEntry entry{std::string(Trim(item.substr(0, equals))), next};
    if (equals != std::string_view::npos) {
      const std::string number(Trim(item.substr(equals + 1)));
      // Base 0 also reads hexadecimal: "0x10" gives 16.
      entry.value = std::strtoll(number.c_str(), nullptr, 0);
    }
    // An explicit value restarts the count: "A, B = 3, C" gives 0, 3 and 4.
    next = entry.value + 1;
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace engine
