// Names of enumerations, for logs, data files and analytics.
//
//   ENGINE_ENUM(ShutdownType, uint8_t, None, Restart, Quit)
// declares the enumeration and lets EnumName(ShutdownType::Quit) give "Quit" and
// ParseEnum<ShutdownType>("Quit") give it back. Explicit values ("Ok = 4") are understood too.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct EnumEntry {
  std::string name;
  long long value = 0;
};

// Splits the text of an enumerator list ("A, B = 3, C") into names and values.
std::vector<EnumEntry> ParseEnumerators(std::string_view list);

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumEntriesOf(e) } -> std::same_as<const std::vector<EnumEntry>&>;
};

// The enumerator's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  const auto number = static_cast<long long>(value);
  for (const EnumEntry& entry : EnumEntriesOf(E{})) {
    if (entry.value == number) return entry.name;
  }
  return std::to_string(number);
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumEntry& entry : EnumEntriesOf(E{})) {
    if (entry.name == name) return static_cast<E>(entry.value);
  }
  return std::nullopt;
}

template <NamedEnum E>
const std::vector<EnumEntry>& EnumEntries() {
  return EnumEntriesOf(E{});
}

}  // namespace engine

#define ENGINE_ENUM(Name, Underlying, ...)                                                            \
  enum class Name : Underlying { __VA_ARGS__ };                                                       \
  inline const std::vector<::engine::EnumEntry>& EnumEntriesOf(Name) {                                \
    static const std::vector<::engine::EnumEntry> entries = ::engine::ParseEnumerators(#__VA_ARGS__); \
    return entries;                                                                                   \
  }
