// Utilities: characters, digests and list helpers.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorv::Utils {

class Utilities {
 public:
  template <class In, class Out>
  using MapFunc = std::function<Out(const In&)>;
  template <class T>
  using FilterFunc = std::function<bool(const T&)>;

  static char CharToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
  // The MD5 digest of the text's ASCII bytes (others become '?') as 32 lower-case hexadecimal digits; also
  // written to the engine log after "CalculateMD5Hash".
  static std::string CalculateMD5Hash(std::string_view input);
  // Whether both lists hold the same items as often, order aside. It removes the items it matches from both,
  // so pass copies when the lists are needed afterwards.
  template <class T>
  static bool CompareLists(std::vector<T>& list1, std::vector<T>& list2) {
    if (list1.size() != list2.size()) return false;
    for (size_t i = list1.size(); i-- > 0;) {
      auto match = std::find(list2.begin(), list2.end(), list1[i]);
      if (match == list2.end()) return false;
      list2.erase(match);
      list1.erase(list1.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return true;
  }
  template <class In, class Out>
  static std::vector<Out> Map(const std::vector<In>& items, const MapFunc<In, Out>& func) {
    std::vector<Out> out;
    out.reserve(items.size());
    for (const In& item : items) out.push_back(func(item));
    return out;
  }
  // Writes the items joined by ", " to the engine log.
  static void PrintList(const std::vector<std::string>& items);
};

}  // namespace Zorv::Utils
