// JSON text of values described by fields (engine/assets/fields.h), for the framework's stores.
//
// A description is a function that names fields on an engine::Fields visitor: a record's own Describe, or
// one field "value" around any other value (a number, a text, an enumeration, a list, a record), which is
// the form {"value": ...} of the JSON stores. Reading goes over the fields: those that the text does not
// mention keep their values, and members that no field names (written by a later version) are passed over
// at every depth.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/object.h"

namespace Zorv::json_text {

using Description = std::function<void(engine::Fields&)>;
enum class Form { Compact, Pretty };

std::string Write(const Description& describe, Form form);
// Throws std::runtime_error naming `source` when the text does not parse or does not fit the fields.
void Read(std::string_view text, const Description& describe, std::string_view source);
std::vector<uint8_t> WriteCbor(const Description& describe);
void ReadCbor(const std::vector<uint8_t>& bytes, const Description& describe, std::string_view source);
// The text form of the "value" field: a text as it stands, anything else as compact JSON.
std::string ValueText(const Description& boxed);

template <class T>
Description Boxed(const T& value) {
  return [&value](engine::Fields& f) { f("value", const_cast<T&>(value)); };
}
template <class T>
Description FieldsOf(const T& record) {
  return [&record](engine::Fields& f) { const_cast<T&>(record).Describe(f); };
}
// What the JSON stores write: an engine object's own fields, any other value boxed under "value".
template <class T>
Description TargetOf(const T& value) {
  if constexpr (std::is_base_of_v<engine::Object, T>) {
    return FieldsOf(value);
  } else {
    return Boxed(value);
  }
}

}  // namespace Zorv::json_text
