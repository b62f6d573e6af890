// A world with a tween runner and a clock that the test moves by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/world.h"
#include "engine/tween/runner.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() {
    world.CreateScene("Test", 0);
    world.Frame(now);
  }

  // Runs one frame that counts `seconds` (at most a third of a second).
  void Advance(double seconds) {
    now += seconds;
    world.Frame(now);
  }
  void AdvanceFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) Advance(seconds);
  }

  Transform& MakeTransform(const std::string& name = "mover") { return world.CreateObject(name).transform(); }

  World world;
  tween::Runner runner{world};
  double now = 0;
};

}  // namespace engine
