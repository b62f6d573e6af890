// Sorting layers: named drawing layers in back-to-front order. "Default" is always there; a game names its
// own once at start. Within a layer, a renderer's sorting order decides, then its depth.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::SortingLayers {
// Replaces the layers, back to front; "Default" is added first when the list lacks it.
void Set(std::vector<std::string> names);
// The layer's place in the drawing order (0 at the back); an unknown name logs once and counts as Default.
int ValueOf(std::string_view name);
const std::vector<std::string>& Names();
}  // namespace engine::SortingLayers
