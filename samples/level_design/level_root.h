// Root: the wrapper around one level record that the level generator builds.
#pragma once

#include "engine/assets/fields.h"
#include "game/data/level_data.h"

struct Root {
  ::LevelData LevelData;
  void Describe(engine::Fields& f) { f("LevelData", LevelData); }
};
