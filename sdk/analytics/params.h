// Params: an event's parameters, in the order they were added; values of any plain type. An enumeration is
// kept as its name, so it goes out as text whatever the sending mode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/enum_names.h"

namespace Nerav {

using ParamValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

class Params {
 public:
  Params() = default;
  Params(std::initializer_list<std::pair<std::string, ParamValue>> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  // Adds the key, or replaces its value where it stands.
  Params& Set(std::string_view key, ParamValue value);
  Params& Set(std::string_view key, const char* text) { return Set(key, ParamValue(std::string(text))); }
  template <engine::NamedEnum E>
  Params& Set(std::string_view key, E value) {
    return Set(key, ParamValue(engine::EnumName(value)));
  }
  bool Contains(std::string_view key) const;
  const ParamValue* Find(std::string_view key) const;

  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<std::pair<std::string, ParamValue>> entries_;
};

// The value as invariant-culture text ("True", "5", "1.5"); none gives the empty text.
std::string ParamText(const ParamValue& value);
bool IsNumber(const ParamValue& value);

// An event held by a back end until its service is ready.
struct QueuedEvent {
  QueuedEvent() = default;
  QueuedEvent(std::string eventName, Params paramValues)
      : EventName(std::move(eventName)), Params_(std::move(paramValues)) {}
  std::string EventName;
  Params Params_;
};

// How an event reads in the SDK's log lines: name {"key": value, "text": "value"}.
class EventUtils {
 public:
  static std::string ConvertEventToString(std::string_view eventName, const Params* paramValues);
  static std::string ConvertDicParamsToString(const Params& params);
};

}  // namespace Nerav
