/*
 * Holds the level's figures in static state, so ResetTracking has to run at each level start:
 * TimePlay counts from the time it stores, and UseBooster appends to the string it clears.
 */
#include "game/tracking/tracking.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/world.h"

namespace {
float Now() { return static_cast<float>(engine::World::Current().clock().time()); }
}  // namespace

void Tracking::ResetTracking() {
  Time = Now();
  Booster.clear();
  NumUnlock = 0;
  ParkUnlock = 0;
}

std::string Tracking::FormatLevel(int level) { return fmt::format("{:04d}", level); }

std::string Tracking::TimePlay() {
  // nearbyint rounds halves to even under the default rounding mode.
  return fmt::format("{}", static_cast<long long>(std::nearbyint(double(Now()) - double(Time))));
}

// Repeats are kept: sort, vip, sort gives "sort_vip_sort".
void Tracking::UseBooster(std::string_view name) {
  Booster = Booster.empty() ? std::string(name) : Booster + "_" + std::string(name);
}
