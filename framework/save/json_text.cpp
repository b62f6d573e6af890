/*
 * Runs a field description against a JSON tree, in one direction to build the tree and in the
 * other to fill the fields. Text and CBOR are two encodings of that same tree, so the writers
 * share ToJson and the readers share ReadOver. Parser exceptions are rethrown as
 * std::runtime_error with the source's name.
 */
#include "framework/save/json_text.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/json_fields.h"

namespace Zorv::json_text {
namespace {

// Starting from an empty object makes a description without fields give {} instead of null.
nlohmann::json ToJson(const Description& describe) {
  nlohmann::json out = nlohmann::json::object();
  engine::JsonWriter writer(out);
  engine::Fields f(writer);
  describe(f);
  return out;
}

void ReadOver(const nlohmann::json& node, const Description& describe, std::string_view source) {
  // Valid JSON such as 5 or [1] parses but is refused here, before any field is touched.
  if (!node.is_object()) throw std::runtime_error(std::string(source) + ": expected a JSON object");
  engine::JsonReader reader(node, std::string(source), "");
  reader.IgnoreUnknownKeys();  // a file a later version wrote reads back; members it added are passed over
  engine::Fields f(reader);
  describe(f);
}

}  // namespace

std::string Write(const Description& describe, Form form) {
  // An indent of -1 puts everything on one line; 2 breaks lines and indents by two spaces a level.
  return ToJson(describe).dump(form == Form::Pretty ? 2 : -1);
}

void Read(std::string_view text, const Description& describe, std::string_view source) {
  nlohmann::json node;
  try {
    node = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string(source) + ": " + e.what());
  }
  ReadOver(node, describe, source);
}

std::vector<uint8_t> WriteCbor(const Description& describe) {
  return nlohmann::json::to_cbor(ToJson(describe));
}

void ReadCbor(const std::vector<uint8_t>& bytes, const Description& describe, std::string_view source) {
  nlohmann::json node;
  try {
    node = nlohmann::json::from_cbor(bytes);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string(source) + ": " + e.what());
  }
  ReadOver(node, describe, source);
}

std::string ValueText(const Description& boxed) {
  const nlohmann::json node = ToJson(boxed);
  // A reference into node, which must therefore outlive it. A text abc comes out without quotes, a
  // list as [1,2].
  const nlohmann::json& value = node.contains("value") ? node["value"] : node;
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace Zorv::json_text
