// EnumUtils: the declared values of a named enumeration (ENGINE_ENUM), parsing, and random picks from one
// shared generator seeded from the clock.
#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"

namespace Zorv::Utils {

class EnumUtils {
 public:
  template <engine::NamedEnum T>
  static int GetLength() {
    return static_cast<int>(engine::EnumEntries<T>().size());
  }
  // The declared values, ordered by their numbers read as unsigned.
  template <engine::NamedEnum T>
  static std::vector<T> GetValues() {
    std::vector<T> values;
    for (const engine::EnumEntry& e : engine::EnumEntries<T>()) values.push_back(static_cast<T>(e.value));
    std::stable_sort(values.begin(), values.end(), [](T a, T b) { return Unsigned(a) < Unsigned(b); });
    return values;
  }
  // The declared name, or nothing for a number no member has.
  template <engine::NamedEnum T>
  static std::optional<std::string> GetName(T value) {
    for (const engine::EnumEntry& e : engine::EnumEntries<T>()) {
      if (e.value == static_cast<long long>(value)) return e.name;
    }
    return std::nullopt;
  }
  // By a member's name or a number; an invalid text throws std::runtime_error.
  template <engine::NamedEnum T>
  static T Parse(std::string_view value, bool ignoreCase = false) {
    if (std::optional<T> parsed = Find<T>(value, ignoreCase)) return *parsed;
    throw std::runtime_error("'" + std::string(value) + "' names no value of the enumeration");
  }
  template <engine::NamedEnum T>
  static bool TryParse(std::string_view value, T& result, bool ignoreCase = true) {
    const std::optional<T> parsed = Find<T>(value, ignoreCase);
    result = parsed.value_or(static_cast<T>(0));
    return parsed.has_value();
  }
  template <engine::NamedEnum T>
  static bool IsEnum(std::string_view value) {
    T ignored;
    return TryParse(value, ignored, true);
  }
  template <engine::NamedEnum T>
  static T ToObject(int value) {
    return static_cast<T>(value);
  }
  // A value drawn from the shared generator: each candidate gets a random key, the smallest key wins.
  template <engine::NamedEnum T>
  static T Random() {
    return RandomAt(GetValues<T>());
  }
  template <class T>
  static T RandomAt(const std::vector<T>& collection) {
    if (collection.empty()) return static_cast<T>(0);
    size_t best = 0;
    uint32_t bestKey = std::numeric_limits<uint32_t>::max();
    for (size_t i = 0; i < collection.size(); ++i) {
      const auto key = static_cast<uint32_t>(Generator()() >> 1);  // a non-negative int
      if (key < bestKey) best = i, bestKey = key;
    }
    return collection[best];
  }

 private:
  template <class T>
  static auto Unsigned(T value) {
    return static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(value);
  }
  template <class T>
  static std::optional<T> Find(std::string_view text, bool ignoreCase) {
    auto same = [&](std::string_view name) {
      return name.size() == text.size() &&
             std::equal(name.begin(), name.end(), text.begin(), [&](char a, char b) {
               return ignoreCase ? std::tolower(static_cast<unsigned char>(a)) ==
                                       std::tolower(static_cast<unsigned char>(b))
                                 : a == b;
             });
    };
    for (const engine::EnumEntry& e : engine::EnumEntries<T>()) {
      if (same(e.name)) return static_cast<T>(e.value);
    }
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size())
      return static_cast<T>(number);
    return std::nullopt;
  }
  static std::mt19937& Generator();
};

}  // namespace Zorv::Utils
