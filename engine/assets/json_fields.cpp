/*
 * Fills the fields that a type's Describe names from a JSON document and reports a mistake with
 * its file and place. The stack of frames follows the nesting: BeginRecord and BeginList push,
 * EndRecord and EndList pop, and the reading methods look at the top frame through Find. A field
 * that is absent leaves the caller's variable alone, so its default stands. Names asked for are
 * noted in the frame, and CheckUnknownKeys compares them with the keys present once the record has
 * been read. A value of the wrong kind ends the read with a DataError.
 */
#include "engine/assets/json_fields.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/data_error.h"
#include "engine/scene/game_object.h"

namespace engine {

using nlohmann::json;

// One open record or list. `node` points into the caller's document, which therefore has to
// outlive the reader. `seen` matters for records and `index` for lists.
struct JsonReader::Frame {
  const json* node;
  std::string place;
  std::vector<std::string> seen;
  size_t index = 0;
};

JsonReader::JsonReader(const json& node, std::string file, std::string place, RefResolver resolver)
    : file_(std::move(file)), resolver_(std::move(resolver)) {
  stack_.push_back({&node, std::move(place), {}, 0});
}

// Defined here because destroying `stack_` needs the complete Frame, which the header only
// declares.
JsonReader::~JsonReader() = default;

// Builds the path shown in errors. With the top frame at "Player.transform", the name "scale"
// gives "Player.transform.scale"; in a list at "points" with index 2 the name is ignored and the
// result is "points[2]".
std::string JsonReader::Place(std::string_view name) const {
  const Frame& top = stack_.back();
  std::string place = top.place;
  if (top.node->is_array()) return place + "[" + std::to_string(top.index) + "]";
  if (name.empty()) return place;
  return place.empty() ? std::string(name) : place + "." + std::string(name);
}

void JsonReader::Fail(std::string_view name, std::string_view cause) const {
  throw DataError(file_ + ": " + Place(name) + ": " + std::string(cause));
}

// Gives the value for `name`, or null when it is absent. In a list the current index decides and
// the name is not used. In a record the name is noted as seen even when the key is missing. The
// pointer leads into the document, not to a copy.
const json* JsonReader::Find(std::string_view name) {
  Frame& top = stack_.back();
  if (top.node->is_array()) return top.index < top.node->size() ? &(*top.node)[top.index] : nullptr;
  if (!top.node->is_object()) Fail(name, "expected an object");
  top.seen.emplace_back(name);
  auto it = top.node->find(std::string(name));
  return it == top.node->end() ? nullptr : &*it;
}

// Checks the top frame only, so it must run after the record's last field has been read and before
// its frame is popped. ReadRecord does this for the outermost record, EndRecord for nested ones.
void JsonReader::CheckUnknownKeys(const std::vector<std::string_view>& ignore) {
  const Frame& top = stack_.back();
  if (ignoreUnknown_ || !top.node->is_object()) return;
  for (const auto& [key, value] : top.node->items()) {
    const bool known = std::find(top.seen.begin(), top.seen.end(), key) != top.seen.end() ||
                       std::find(ignore.begin(), ignore.end(), key) != ignore.end();
    if (!known) Fail(key, "unknown field");
  }
}

void JsonReader::Value(std::string_view name, bool& v) {
  const json* j = Find(name);
  if (!j) return;
  if (j->is_boolean()) {
    v = j->get<bool>();
  } else if (j->is_number_integer()) {
    v = j->get<int64_t>() != 0;  // files written by hand often say 0 and 1
  } else {
    Fail(name, "expected true or false");
  }
}

void JsonReader::Value(std::string_view name, int64_t& v) {
  const json* j = Find(name);
  if (!j) return;
  if (j->is_number_integer()) {
    v = j->get<int64_t>();
  } else if (j->is_number_float() && std::isfinite(j->get<double>()) &&
             j->get<double>() == std::trunc(j->get<double>()) && std::abs(j->get<double>()) < 9.2e18) {
    v = static_cast<int64_t>(j->get<double>());
  } else {
    Fail(name, "expected a whole number");
  }
}

void JsonReader::Value(std::string_view name, double& v) {
  const json* j = Find(name);
  if (!j) return;
  if (!j->is_number()) Fail(name, "expected a number");
  v = j->get<double>();
}

void JsonReader::Value(std::string_view name, std::string& v) {
  const json* j = Find(name);
  if (!j) return;
  if (!j->is_string()) Fail(name, "expected a text");
  v = j->get<std::string>();
}

void JsonReader::Value(std::string_view name, Color& v) {
  const json* j = Find(name);
  if (!j) return;
  if (j->is_string()) {
    auto c = Color::Parse(j->get<std::string>());
    if (!c) Fail(name, "expected a colour like \"#RRGGBB\"");
    v = *c;
  } else if (j->is_array() && (j->size() == 3 || j->size() == 4)) {
    // Alpha starts at 1, so a list of three numbers gives an opaque colour: [1, 0, 0] becomes {1,
    // 0, 0, 1}.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j->size(); ++i) {
      if (!(*j)[i].is_number()) Fail(name, "expected numbers in the colour");
      parts[i] = (*j)[i].get<float>();
    }
    v = {parts[0], parts[1], parts[2], parts[3]};
  } else {
    Fail(name, "expected a colour like \"#RRGGBB\"");
  }
}

void JsonReader::Value(std::string_view name, Scalar& v) {
  const json* j = Find(name);
  if (!j) return;
  if (j->is_null()) {
    v = std::monostate{};
  } else if (j->is_boolean()) {
    v = j->get<bool>();
  } else if (j->is_number_integer()) {
    v = j->get<int64_t>();
  } else if (j->is_number()) {
    v = j->get<double>();
  } else if (j->is_string()) {
    v = j->get<std::string>();
  } else {
    Fail(name, "expected a bool, number or text");
  }
}

// Takes a list or an object with axis names. List entries beyond `count` are ignored. There are
// four axis names, so `count` must not exceed 4 for the object form.
void JsonReader::Floats(std::string_view name, float* v, int count) {
  const json* j = Find(name);
  if (!j) return;
  static const char* const axes[] = {"x", "y", "z", "w"};
  for (int i = 0; i < count; ++i) {
    const json* part = nullptr;
    if (j->is_array()) {
      if (static_cast<size_t>(i) < j->size()) part = &(*j)[static_cast<size_t>(i)];
    } else if (j->is_object()) {
      auto it = j->find(axes[i]);
      if (it != j->end()) part = &*it;
    } else {
      Fail(name, "expected a vector");
    }
    if (!part) continue;  // a missing axis keeps its value: {"x": 1, "y": 2} for a 3D point leaves z
    if (!part->is_number() || !std::isfinite(part->get<double>())) Fail(name, "expected finite numbers");
    v[i] = part->get<float>();
  }
}

void JsonReader::Enum(std::string_view name, long long& v, const std::vector<EnumEntry>& entries) {
  const json* j = Find(name);
  if (!j) return;
  // A number is taken without a look at the entries, because JsonWriter::Enum writes one for a
  // value that has no name.
  if (j->is_number_integer()) {
    v = j->get<long long>();
    return;
  }
  if (j->is_string()) {
    for (const EnumEntry& e : entries) {
      if (e.name == j->get<std::string>()) {
        v = e.value;
        return;
      }
    }
    Fail(name, "unknown value \"" + j->get<std::string>() + "\"");
  }
  Fail(name, "expected a name or a number");
}

// Accepts the forms that JsonWriter::Reference writes: null, or an object with exactly one key
// that tells the kind of reference.
void JsonReader::Reference(std::string_view name, RefSlot slot) {
  const json* j = Find(name);
  if (!j) return;
  if (j->is_null()) {
    *slot.handle = {};
    return;
  }
  if (!j->is_object() || j->size() != 1) Fail(name, R"(expected null or {"ref"|"template"|"asset": ...})");
  const auto first = j->begin();
  const std::string& kind = first.key();
  const json& value = first.value();
  Object* named = nullptr;
  // This kind comes first because its value is a pair of numbers, slot and generation, where the
  // others hold a text. The handle is stored without being resolved or checked against the slot's
  // type.
  if (kind == "ext" && value.is_array() && value.size() == 2) {
    *slot.handle = {value[0].get<uint32_t>(), value[1].get<uint32_t>()};
    return;
  }
  if (!value.is_string()) Fail(name, "expected a text after \"" + kind + "\"");
  const std::string target = value.get<std::string>();
  if (kind == "ref") {
    named = resolver_.local ? resolver_.local(target) : nullptr;
    if (!named) Fail(name, "no object with id \"" + target + "\"");
  } else if (kind == "template") {
    named = Assets::Current().LoadTemplate(target).get();
    if (!named) Fail(name, "cannot load template \"" + target + "\"");
  } else if (kind == "asset") {
    named = Assets::Current().LoadDataAsset(target, *slot.type);
    if (!named) Fail(name, "cannot load asset \"" + target + "\"");
  } else {
    Fail(name, "unknown kind of reference \"" + kind + "\"");
  }
  // What was named need not be what the field holds: "ref" leads to a game object, while the slot
  // may want one of its components. A null from `pick` means there is no fitting object.
  Object* picked = slot.pick(*named);
  if (!picked) Fail(name, "\"" + target + "\" has no " + slot.type->name());
  *slot.handle = picked->handle();
}

void JsonReader::AssetPath(std::string_view name, AssetSlot slot) {
  const json* j = Find(name);
  if (!j) return;
  // Null clears path and asset together, so that the two keep matching; JsonWriter::AssetPath
  // writes null for an empty path.
  if (j->is_null()) {
    slot.path->clear();
    slot.asset->reset();
    return;
  }
  if (!j->is_string()) Fail(name, "expected a path");
  *slot.path = j->get<std::string>();
  *slot.asset = Assets::Current().LoadResource(*slot.path, *slot.type);
  if (!*slot.asset) Fail(name, "cannot load \"" + *slot.path + "\"");
}

// On false no frame has been pushed, so EndRecord may be called only after true; otherwise it
// would pop the enclosing frame.
bool JsonReader::BeginRecord(std::string_view name) {
  // Taken while the parent is still the top frame; after the push the same call would describe the
  // new record.
  const std::string place = Place(name);
  const json* j = Find(name);
  if (!j) return false;
  if (!j->is_object()) Fail(name, "expected an object");
  stack_.push_back({j, place, {}, 0});
  return true;
}

void JsonReader::EndRecord() {
  CheckUnknownKeys({});
  stack_.pop_back();
}

// Sets `size` from the document, so the caller can make room before it reads the elements. As with
// records, EndList belongs only to a true result.
bool JsonReader::BeginList(std::string_view name, size_t& size) {
  const std::string place = Place(name);
  const json* j = Find(name);
  if (!j) return false;
  if (!j->is_array()) Fail(name, "expected a list");
  size = j->size();
  stack_.push_back({j, place, {}, 0});
  return true;
}

// Has to come before the element's own read, since Find and Place use this index in a list.
void JsonReader::Element(size_t index) { stack_.back().index = index; }

void JsonReader::EndList() { stack_.pop_back(); }

}  // namespace engine
