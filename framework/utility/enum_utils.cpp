/*
 * Holds the generator behind EnumUtils' random picks, built on the first call and kept afterwards.
 */
#include "framework/utility/enum_utils.h"

#include <chrono>

namespace Zorv::Utils {

std::mt19937& EnumUtils::Generator() {
  static std::mt19937 generator(
      static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

}  // namespace Zorv::Utils
