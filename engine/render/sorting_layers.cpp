/*
 * Keeps one process-wide list of layer names in which a name's index is its drawing order; Set
 * replaces the list and ValueOf searches it.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine::SortingLayers {

namespace {
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default"};
  return layers;
}
}  // namespace

void Set(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  Layers() = std::move(names);
}

int ValueOf(std::string_view name) {
  const auto& layers = Layers();
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i] == name) return static_cast<int>(i);
  }
  static std::set<std::string, std::less<>> reported;
  if (!name.empty() && reported.insert(std::string(name)).second) {
    log::Warning("sorting layer \"{}\" is not named: drawn as Default", name);
  }
  // Recurses once at most, because the initial list and Set both guarantee a "Default" entry; its
  // index need not be 0.
  return ValueOf("Default");
}

const std::vector<std::string>& Names() { return Layers(); }

}  // namespace engine::SortingLayers
