/*
 * Copies a game object and its children by way of JSON: DescribeObject writes them as a node,
 * BuildObjects builds new objects from that node under `parent`, and a destroyed original or a
 * failed build gives null.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/data_error.h"
#include "engine/assets/object_builder.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

Ref<GameObject> Instantiate(const GameObject& original, Transform* parent) {
  if (original.IsDestroyed()) return nullptr;
  // Describe serves reading and writing alike and so needs a mutable object; JsonWriter leaves the
  // fields as they are.
  auto& source = const_cast<GameObject&>(original);
  nlohmann::json node = DescribeObject(source);
  node["name"] = original.name() + "(Clone)";
  try {
    auto roots = BuildObjects(nlohmann::json::array({std::move(node)}), "copy of " + original.name(),
                              {parent, nullptr, false});
    return roots.empty() ? nullptr : roots.front();
  } catch (const DataError& e) {
    log::Error("Instantiate: {}", e.what());
    return nullptr;
  }
}

}  // namespace engine
