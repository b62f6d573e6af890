// JsonWriter: a record's fields into JSON; a reference by id within the file, else by template or asset path.
#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>

#include "engine/assets/assets.h"
#include "engine/assets/json_fields.h"
#include "engine/scene/game_object.h"

namespace engine {

using nlohmann::json;

// An object passed in keeps its keys, so a caller can put in entries such as "type" beforehand;
// anything else is replaced by an empty object. `stack_` and `index_` grow and shrink together.
JsonWriter::JsonWriter(json& out, RefNamer namer) : namer_(std::move(namer)) {
  if (!out.is_object()) out = json::object();
  stack_.push_back(&out);
  index_.push_back(0);
}

JsonWriter::~JsonWriter() = default;

// Gives the place to write to, creating the key when it is new. In a list the name is ignored and
// the index set by Element decides.
json& JsonWriter::Slot(std::string_view name) {
  json& top = *stack_.back();
  if (top.is_array()) return top[index_.back()];
  return top[std::string(name)];
}

void JsonWriter::Value(std::string_view name, bool& v) { Slot(name) = v; }
void JsonWriter::Value(std::string_view name, int64_t& v) { Slot(name) = v; }
void JsonWriter::Value(std::string_view name, double& v) {
  // JSON has no form for NaN or infinity. The library would print null, which the reader refuses
  // for a number, so zero is stored.
  Slot(name) = std::isfinite(v) ? json(v) : json(0.0);
}
void JsonWriter::Value(std::string_view name, std::string& v) { Slot(name) = v; }
void JsonWriter::Value(std::string_view name, Color& v) { Slot(name) = v.ToHex(); }

void JsonWriter::Value(std::string_view name, Scalar& v) {
  json& slot = Slot(name);
  std::visit(
      [&](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
          slot = nullptr;
        } else {
          slot = value;
        }
      },
      v);
}

void JsonWriter::Floats(std::string_view name, float* v, int count) {
  json list = json::array();
  for (int i = 0; i < count; ++i) list.push_back(v[i]);
  Slot(name) = std::move(list);
}

void JsonWriter::Enum(std::string_view name, long long& v, const std::vector<EnumEntry>& entries) {
  for (const EnumEntry& e : entries) {
    if (e.value == v) {
      Slot(name) = e.name;
      return;
    }
  }
  // A value without an entry is kept as a number, which the reader accepts.
  Slot(name) = v;
}

// Tries the forms in order: an id within the file, a template path, an asset path, and last the
// bare handle. A handle that no longer resolves becomes null.
void JsonWriter::Reference(std::string_view name, RefSlot slot) {
  Object* object = object_table::Resolve(*slot.handle);
  json& out = Slot(name);
  if (!object) {
    out = nullptr;
    return;
  }
  const Object* named = object;
  // Ids are given to game objects, not components, so a component is named through its owner; the
  // reader's `pick` finds it again.
  if (auto* c = dynamic_cast<const Component*>(object)) named = &c->gameObject();
  if (namer_.local) {
    if (auto id = namer_.local(*named)) {
      out = {{"ref", *id}};
      return;
    }
  }
  if (auto* go = dynamic_cast<const GameObject*>(named); go && go->isTemplate() && Assets::HasCurrent()) {
    if (auto path = Assets::Current().PathOf(go->transform().root().gameObject())) {
      out = {{"template", *path}};
      return;
    }
  }
  if (Assets::HasCurrent()) {
    if (auto path = Assets::Current().PathOf(*object)) {
      out = {{"asset", *path}};
      return;
    }
  }
  // Slot 12 with generation 3 gives {"ext": [12, 3]}, which JsonReader::Reference turns back into
  // the same handle.
  out = {{"ext", {slot.handle->slot, slot.handle->generation}}};  // outside the file: kept as it is
}

void JsonWriter::AssetPath(std::string_view name, AssetSlot slot) {
  Slot(name) = slot.path->empty() ? json(nullptr) : json(*slot.path);
}

bool JsonWriter::BeginRecord(std::string_view name) {
  json& slot = Slot(name);
  // Set before any field is written, so a record without fields still appears as {}.
  slot = json::object();
  stack_.push_back(&slot);
  index_.push_back(0);
  return true;
}

void JsonWriter::EndRecord() {
  stack_.pop_back();
  index_.pop_back();
}

bool JsonWriter::BeginList(std::string_view name, size_t& size) {
  json& slot = Slot(name);
  slot = json::array();
  // Filling the list with nulls first fixes its length and lets Element address entries by index;
  // an element that writes nothing stays null.
  for (size_t i = 0; i < size; ++i) slot.push_back(nullptr);
  stack_.push_back(&slot);
  index_.push_back(0);
  return true;
}

void JsonWriter::Element(size_t index) { index_.back() = index; }

void JsonWriter::EndList() {
  stack_.pop_back();
  index_.pop_back();
}

}  // namespace engine
