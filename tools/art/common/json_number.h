#pragma once
// Writes whole numbers as integers and others rounded to 1/1000, so that JSON
// output reads cleanly and never differs by floating-point noise.
#include <cmath>
#include <nlohmann/json.hpp>

namespace art {

inline nlohmann::json TidyNumber(double v) {
  double r = std::round(v * 1000) / 1000;
  if (r == std::floor(r) && std::abs(r) < 1e9) return static_cast<long long>(r);
  return r;
}

}  // namespace art
