/*
 * Keeps event parameters in a flat list and turns values and whole events into text. ParamText()
 * serves both the log lines built by EventUtils and the parameters FirebaseManager sends as text,
 * so a change to its output shows in both.
 */
#include "sdk/analytics/params.h"

#include <fmt/format.h>

namespace Nerav {

Params& Params::Set(std::string_view key, ParamValue value) {
  // A linear search keeps keys unique and the insertion order intact: setting "a", "b" and then
  // "a" again leaves "a" first with its new value.
  for (auto& [k, v] : entries_) {
    if (k == key) {
      v = std::move(value);
      return *this;
    }
  }
  entries_.emplace_back(std::string(key), std::move(value));
  return *this;
}

bool Params::Contains(std::string_view key) const { return Find(key) != nullptr; }

// The pointer leads into entries_, so adding a key through Set() can invalidate it.
const ParamValue* Params::Find(std::string_view key) const {
  for (const auto& [k, v] : entries_) {
    if (k == key) return &v;
  }
  return nullptr;
}

std::string ParamText(const ParamValue& value) {
  struct Text {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return fmt::format("{}", v); }
    std::string operator()(double v) const { return fmt::format("{}", v); }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Text{}, value);
}

bool IsNumber(const ParamValue& value) {
  return std::holds_alternative<int32_t>(value) || std::holds_alternative<int64_t>(value) ||
         std::holds_alternative<float>(value) || std::holds_alternative<double>(value);
}

std::string EventUtils::ConvertEventToString(std::string_view eventName, const Params* paramValues) {
  std::string text(eventName);
  if (paramValues && !paramValues->empty()) text += " {" + ConvertDicParamsToString(*paramValues) + "}";
  return text;
}

std::string EventUtils::ConvertDicParamsToString(const Params& params) {
  std::string text;
  // Only numbers go without quotes: level 5 and won true give "level": 5, "won": "True".
  for (const auto& [key, value] : params) {
    if (!text.empty()) text += ", ";
    text += IsNumber(value) ? fmt::format(R"("{}": {})", key, ParamText(value))
                            : fmt::format(R"("{}": "{}")", key, ParamText(value));
  }
  return text;
}

}  // namespace Nerav
