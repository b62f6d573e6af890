/*
 * Turns JSON nodes into live game objects and live objects back into nodes. BuildObjects works in
 * passes: it resolves every "extends", creates all objects with their components, and only then
 * reads the fields, so a reference may point to an object that comes later. Builder carries the
 * ids and the node of each object from the second pass to the third. If a pass throws, the roots
 * built so far are destroyed and the error goes on to the caller. DescribeObject numbers a whole
 * tree before it writes any field, and its result can go straight into BuildObjects.
 */
#include "engine/assets/object_builder.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/assets/data_error.h"
#include "engine/assets/json_fields.h"
#include "engine/assets/types.h"
#include "engine/scene/world.h"

namespace engine {

using nlohmann::json;

namespace {

// Limit for the depth that ResolveExtends counts; each step to a template and each level of
// children adds one. It stops templates that extend each other, which would otherwise recurse
// without end.
constexpr int kMaxExtendsDepth = 16;

// Lays components over those of the base, matched by type. A base entry takes at most one
// override, so with two entries of the same type the first override goes to the first and the
// second to the second. Keys are replaced whole: {"type": "Light", "range": 5} under {"type":
// "Light", "range": 8} ends with range 8 and keeps its other keys.
void MergeComponents(json& base, const json& over) {
  std::vector<bool> used(base.size(), false);
  for (const json& c : over) {
    bool merged = false;
    for (size_t i = 0; i < base.size() && !merged; ++i) {
      if (!used[i] && base[i].value("type", "") == c.value("type", "")) {
        for (const auto& [k, v] : c.items()) base[i][k] = v;
        used[i] = merged = true;
      }
    }
    if (!merged) base.push_back(c);
  }
}

// Declared early because MergeChildren and MergeNode call each other.
void MergeNode(json& base, const json& over, const std::string& file, int depth);

// Children are matched by name, and the first base child with that name is changed in place. A
// child without a name compares as null, so it meets no named base child and is appended.
void MergeChildren(json& base, const json& over, const std::string& file, int depth) {
  for (const json& child : over) {
    auto match = std::find_if(base.begin(), base.end(), [&](const json& b) {
      return b.contains("name") && b["name"] == child.value("name", json());
    });
    if (match == base.end()) {
      // An added child may extend a template of its own, so it is resolved before it joins the
      // list.
      base.push_back(ResolveExtends(child, file, depth + 1));
    } else {
      MergeNode(*match, child, file, depth + 1);
    }
  }
}

void MergeNode(json& base, const json& over, const std::string& file, int depth) {
  for (const auto& [key, value] : over.items()) {
    // ResolveExtends has already used this key to get `base`; copying it would leave a resolved
    // node that still names a template.
    if (key == "extends") continue;
    if (key == "components" && base.contains(key)) {
      MergeComponents(base[key], value);
    } else if (key == "children" && base.contains(key)) {
      MergeChildren(base[key], value, file, depth);
    } else if (key == "transform" && base.contains(key) && value.is_object()) {
      // Merged one level deep: a node that gives only "position" keeps the scale and the rotation
      // of its template.
      for (const auto& [k, v] : value.items()) base[key][k] = v;
    } else {
      base[key] = value;
    }
  }
}

// Builds the bare objects and components of one node; fields are read later.
struct Builder {
  const std::string& file;
  BuildTarget target;
  // Filled during Build and searched only in ReadFields, when it is complete. If two nodes share
  // an id, the later one wins.
  std::unordered_map<std::string, GameObject*> ids;
  // The pointers lead into the resolved nodes held by BuildObjects, which must not move or change
  // until ReadFields is done.
  std::vector<std::pair<const json*, GameObject*>> built;  // node and object, in creation order
  std::vector<Ref<GameObject>> roots;

  [[noreturn]] void Fail(const std::string& place, const std::string& cause) const {
    throw DataError(file + ": " + place + ": " + cause);
  }

  // Gives null when the node names no transform type, and the world is then asked to create the
  // object without a special one.
  std::unique_ptr<Transform> MakeTransform(const json& node, const std::string& place) {
    if (!node.contains("transform") || !node["transform"].contains("type")) return nullptr;
    const std::string type = node["transform"]["type"].get<std::string>();
    const TypeInfo* info = Types::Find(type);
    if (!info || !info->create) Fail(place + ".transform", "unknown type \"" + type + "\"");
    std::unique_ptr<Object> made = info->create();
    // `made` still owns the object here, so it is freed when Fail throws; it is released only
    // after the cast has succeeded.
    if (!dynamic_cast<Transform*>(made.get())) Fail(place + ".transform", "\"" + type + "\" is no transform");
    return std::unique_ptr<Transform>(static_cast<Transform*>(made.release()));
  }

  // Creates the object, then its components, then its children, so a parent exists before anything
  // is attached to it. Places in errors grow with the depth, as in "objects[0].children[2]".
  GameObject& Build(const json& node, Transform* parent, const std::string& place) {
    if (!node.is_object()) Fail(place, "expected an object node");
    World& world = World::Current();
    std::string name = node.value("name", "GameObject");
    std::unique_ptr<Transform> transform = MakeTransform(node, place);
    GameObject& go = target.asTemplate
                         ? world.CreateTemplateObject(std::move(name), parent, std::move(transform))
                         : world.CreateObject(std::move(name), parent, target.scene, std::move(transform));
    built.emplace_back(&node, &go);
    if (parent == target.parent) roots.emplace_back(&go);  // a top-level node, also when built under a parent
    if (node.contains("id")) ids[node["id"].get<std::string>()] = &go;
    ReadHeader(node, go, place);
    if (node.contains("components")) {
      const json& components = node["components"];
      for (size_t i = 0; i < components.size(); ++i) AddComponent(go, components[i], place, i);
    }
    if (node.contains("children")) {
      const json& children = node["children"];
      for (size_t i = 0; i < children.size(); ++i) {
        Build(children[i], &go.transform(), place + ".children[" + std::to_string(i) + "]");
      }
    }
    return go;
  }

  void ReadHeader(const json& node, GameObject& go, const std::string& place) {
    if (node.contains("tag")) go.SetTag(node["tag"].get<std::string>());
    if (node.contains("layer")) {
      const json& layer = node["layer"];
      const int number = layer.is_number_integer()
                             ? layer.get<int>()
                             : World::Current().layers().NameToLayer(layer.get<std::string>());
      // Guards both ways of giving a layer, by number and by name, before SetLayer sees the
      // result.
      if (number < 0 || number >= Layers::kCount) Fail(place + ".layer", "unknown layer " + layer.dump());
      go.SetLayer(number);
    }
    // Only false has an effect, and Describe writes the key only for an object that is not active
    // itself.
    if (node.contains("active") && !node["active"].get<bool>()) go.SetActive(false);
  }

  // Adds the component with the values its type creates it with; its fields, references among
  // them, are read in ReadFields.
  void AddComponent(GameObject& go, const json& c, const std::string& place, size_t index) {
    const std::string at = place + ".components[" + std::to_string(index) + "]";
    if (!c.is_object() || !c.contains("type")) Fail(at, "a component needs a \"type\"");
    const std::string type = c["type"].get<std::string>();
    const TypeInfo* info = Types::Find(type);
    if (!info || !info->create) Fail(at, "unknown type \"" + type + "\"");
    std::unique_ptr<Object> made = info->create();
    if (!dynamic_cast<Component*>(made.get())) Fail(at, "\"" + type + "\" is no component");
    go.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
  }

  // Runs after the last Build, when each id is known, so two objects can refer to each other
  // whatever their order.
  void ReadFields() {
    RefResolver resolver{[this](std::string_view id) -> Object* {
      auto it = ids.find(std::string(id));
      return it == ids.end() ? nullptr : it->second;
    }};
    for (auto& [node, go] : built) {
      if (node->contains("transform")) {
        JsonReader reader((*node)["transform"], file, go->name() + ".transform", resolver);
        // "type" was used when the transform was created and no field reads it, so it must be
        // passed over or it would count as unknown.
        reader.ReadRecord(go->transform(), {"type"});
      }
      if (!node->contains("components")) continue;
      const json& components = (*node)["components"];
      // Components of the node sit after the transform, in node order.
      for (size_t i = 0; i < components.size(); ++i) {
        // Node entry 0 belongs to component 1, entry 1 to component 2. This needs exactly one
        // AddComponent for each entry; a component put before or between them would shift the
        // pairs.
        Component& c = *go->components()[i + 1];
        JsonReader reader(components[i], file, go->name() + ".components[" + std::to_string(i) + "]",
                          resolver);
        reader.ReadRecord(c, {"type"});
      }
    }
  }

  void Abandon() {
    for (const Ref<GameObject>& root : roots) {
      if (root) World::Current().Destroy(*root);
    }
  }
};

}  // namespace

// Returns a copy of the node with its template filled in. The template is resolved first, under
// its own file name for errors, and the node's keys are then laid over it, so the node wins. A
// node that is no object comes back as it is and is refused by Build, which knows its place.
json ResolveExtends(const json& node, const std::string& file, int depth) {
  if (depth > kMaxExtendsDepth) throw DataError(file + ": templates extend each other in a loop");
  if (!node.is_object()) return node;
  json result;
  if (node.contains("extends")) {
    const std::string base = node["extends"].get<std::string>();
    result = ResolveExtends(Assets::Current().Json(base), base + ".json", depth + 1);
    MergeNode(result, node, file, depth);
  } else {
    result = node;
    if (result.contains("children")) {
      for (json& child : result["children"]) child = ResolveExtends(child, file, depth + 1);
    }
  }
  return result;
}

std::vector<Ref<GameObject>> BuildObjects(const json& nodes, const std::string& file, BuildTarget target) {
  if (!nodes.is_array()) throw DataError(file + ": expected a list of objects");
  World& world = World::Current();
  world.BeginCreation();
  Builder builder{file, target, {}, {}, {}};
  std::vector<json> resolved;
  resolved.reserve(nodes.size());
  try {
    // All nodes are resolved before the first Build, because Builder keeps pointers into this
    // vector.
    for (const json& node : nodes) resolved.push_back(ResolveExtends(node, file));
    for (size_t i = 0; i < resolved.size(); ++i) {
      GameObject& top = builder.Build(resolved[i], target.parent, "objects[" + std::to_string(i) + "]");
      if (target.parent)
        builder.roots.emplace_back(&top);  // built under a given parent: still the build's own
    }
    builder.ReadFields();
  } catch (const nlohmann::json::exception& e) {
    builder.Abandon();
    world.EndCreation();
    throw DataError(file + ": " + e.what());
  } catch (...) {
    builder.Abandon();
    world.EndCreation();
    throw;
  }
  world.EndCreation();
  return builder.roots;
}

namespace {

void CollectIds(GameObject& go, std::unordered_map<const Object*, std::string>& ids) {
  // Parents come before children: the root gets "#0", its first child "#1", and that child's own
  // children follow. The right side is evaluated before the key is inserted, as C++17 prescribes,
  // so numbering starts at 0.
  ids[&go] = "#" + std::to_string(ids.size());
  for (Transform* child : go.transform().children()) CollectIds(child->gameObject(), ids);
}

json Describe(GameObject& go, const RefNamer& namer,
              const std::unordered_map<const Object*, std::string>& ids) {
  json node = {{"name", go.name()}, {"id", ids.at(&go)}, {"layer", go.layer()}, {"tag", go.tag()}};
  if (!go.activeSelf()) node["active"] = false;
  json transform = json::object();
  JsonWriter(transform, namer).WriteRecord(go.transform());
  // A plain Transform needs no type, since MakeTransform gives null without one; only a derived
  // transform has to be named.
  if (const TypeInfo* info = Types::Of(go.transform()); info && info->type != typeid(Transform)) {
    transform["type"] = info->name;
  }
  node["transform"] = std::move(transform);
  json components = json::array();
  // Starts at 1 because component 0 is the transform, which has been written above.
  for (size_t i = 1; i < go.components().size(); ++i) {
    Component& c = *go.components()[i];
    if (c.IsDestroyed()) continue;
    const TypeInfo* info = Types::Of(c);
    if (!info) continue;  // a component made in code and never registered is not copied
    // The type goes in first, and JsonWriter keeps it because `out` is already an object.
    json out = {{"type", info->name}};
    JsonWriter(out, namer).WriteRecord(c);
    components.push_back(std::move(out));
  }
  node["components"] = std::move(components);
  json children = json::array();
  for (Transform* child : go.transform().children())
    children.push_back(Describe(child->gameObject(), namer, ids));
  node["children"] = std::move(children);
  return node;
}

}  // namespace

json DescribeObject(GameObject& root) {
  std::unordered_map<const Object*, std::string> ids;
  CollectIds(root, ids);
  // The lambda holds `ids` by reference, so the map has to live until Describe returns. An object
  // outside the tree gives nothing, and JsonWriter::Reference moves on to its other forms.
  RefNamer namer{[&ids](const Object& o) -> std::optional<std::string> {
    auto it = ids.find(&o);
    if (it == ids.end()) return std::nullopt;
    return it->second;
  }};
  return Describe(root, namer, ids);
}

}  // namespace engine
