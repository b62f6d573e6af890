// Scalar: one constant of a data-bound call: nothing, a bool, an integer, a number or a text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using Scalar = std::variant<std::monostate, bool, int64_t, double, std::string>;

}  // namespace engine
