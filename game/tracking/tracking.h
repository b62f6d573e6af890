// Tracking: the figures of the level in play that the level-end events carry, and the level id format.
// They live for one level and are not saved.
#pragma once

#include <string>
#include <string_view>

struct Tracking {
  static inline float Time = 0;       // game time at the level's start
  static inline std::string Booster;  // boosters used, joined by "_"
  static inline int NumUnlock = 0;    // slots opened this level, those open from the start included
  static inline int ParkUnlock = 0;   // slots opened by tapping a locked slot

  static void ResetTracking();
  // At least four digits: 7 gives "0007".
  static std::string FormatLevel(int level);
  // Whole seconds since the level's start, halves to the even neighbour.
  static std::string TimePlay();
  static void UseBooster(std::string_view name);
};
