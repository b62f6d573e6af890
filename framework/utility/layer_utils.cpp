#include "framework/utility/layer_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zorv::Utils {

int LayerUtils::GetSortingOrder(const glm::vec3& position, int offset, int baseSortingOrder) {
  // The difference is taken in float and truncated; the sum is made in double so that a far-off object holds
  // the last order instead of wrapping round to the other end. A position of NaN leaves the offset alone.
  const float fromBase = static_cast<float>(baseSortingOrder) - position.y;
  if (std::isnan(fromBase)) return offset;
  const double order = static_cast<double>(offset) + std::trunc(static_cast<double>(fromBase));
  constexpr double low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(order, low, high));
}

}  // namespace Zorv::Utils
