// Building scene objects from their JSON description, for scenes, templates and copies.
//
// An object node:
//   {"name": "Car", "id": "car", "active": true, "layer": "CarObstacle", "tag": "Untagged",
//    "extends": "Templates/BaseCar",               (optional: start from a template, then apply this node)
//    "transform": {"type": "RectTransform", "position": [0, 1, 0], ...},
//    "components": [{"type": "BaseCar", "color": 2, "spriteRenderer": {"ref": "body"}}, ...],
//    "children": [ ...object nodes... ]}
// Extending merges the node over the template's: keys replace keys, components match by type in order,
// children match by name. Every object and component exists before any field is read, so references may
// point forwards.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

struct BuildTarget {
  Transform* parent = nullptr;
  Scene* scene = nullptr;
  bool asTemplate = false;
};

// Builds the objects of `nodes` (a list of object nodes) and returns the roots. Objects wake only after all
// are built. Throws DataError naming `file` and the place on bad data; nothing is left behind then.
std::vector<Ref<GameObject>> BuildObjects(const nlohmann::json& nodes, const std::string& file,
                                          BuildTarget target);

// The node with every "extends" resolved, merged over its templates.
nlohmann::json ResolveExtends(const nlohmann::json& node, const std::string& file, int depth = 0);

// Describes an object and its children as a node, with ids for references inside it.
nlohmann::json DescribeObject(GameObject& root);

}  // namespace engine
