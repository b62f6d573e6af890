// LayerUtils: sorting orders from height on screen, so that what stands lower draws in front.
//
//   renderer->sortingOrder = LayerUtils::GetSortingOrder(transform().position(), 1);
#pragma once

#include <glm/vec3.hpp>

namespace Zorv::Utils {

class LayerUtils {
 public:
  static constexpr int sortingOrderDefault = 5000;

  // offset + (baseSortingOrder - position.y) truncated toward zero; held at the ends of the int range.
  static int GetSortingOrder(const glm::vec3& position, int offset,
                             int baseSortingOrder = sortingOrderDefault);
};

}  // namespace Zorv::Utils
