// The platform seam: everything the engine asks of the machine, in a few narrow interfaces, each with a
// desktop side (SDL, OpenAL, curl) and a headless side (tests, offscreen runs). Under a manual clock and a
// seed, a headless run repeats exactly.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/audio_out.h"
#include "engine/platform/clock_source.h"
#include "engine/platform/folders.h"
#include "engine/platform/haptics.h"
#include "engine/platform/network.h"
#include "engine/platform/screen.h"

namespace engine {

struct Platform {
  std::unique_ptr<ClockSource> clock;
  std::unique_ptr<Screen> screen;
  std::unique_ptr<AudioOut> audio;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<Network> network;
  Folders folders;
};

}  // namespace engine
