// Frames of the game scene that are finished before the next starts: drawn through GL, a frame is only in
// the screen's pixels once one of them is read back, so every timed frame ends with that read, as the bare
// program's do. Headless, there is nothing to wait for.
#pragma once

#include "engine/render/gpu.h"
#include "tests/game/game_fixture.h"

namespace bench {

inline void FinishFrame(tests::GameRun& run) {
  if (engine::Gpu* gpu = run.graphics()->gpu()) gpu->Finish();
}

inline void FinishedStep(tests::GameRun& run) {
  run.Step();
  FinishFrame(run);
}

inline void FinishedRun(tests::GameRun& run, double seconds) {
  for (double s = 0; s < seconds; s += run.frame()) FinishedStep(run);
}

}  // namespace bench
