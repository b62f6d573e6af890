#include "tests/support/test_engine.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace tests {

std::filesystem::path RepositoryAssets() {
  if (const char* env = std::getenv("TOZZLE_ASSETS")) return env;
  for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "assets" / "Scenes")) return dir / "assets";
    // The root folder is its own parent, so without this the climb would never end.
    if (dir == dir.parent_path()) break;
  }
  return "assets";
}

std::filesystem::path GameFontFile() {
  std::vector<std::filesystem::path> candidates;
  if (const char* assets = std::getenv("TOZZLE_ASSETS")) {
    candidates.emplace_back(std::filesystem::path(assets) / "Fonts/CherryBomb-Regular.otf");
  }
  candidates.emplace_back("/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf");
  for (const auto& file : candidates) {
    if (std::filesystem::exists(file)) return file;
  }
  return {};
}

TestEngine::TestEngine(std::filesystem::path assets, uint64_t seed) {
  engine::Platform platform;
  auto clock = std::make_unique<engine::ManualClock>();
  // The pointer is taken before the move, which leaves the unique_ptr empty; the other devices
  // follow the same order.
  clock_ = clock.get();
  platform.clock = std::move(clock);
  auto sounds = std::make_unique<engine::CapturingAudioOut>();
  sounds_ = sounds.get();
  platform.audio = std::move(sounds);
  auto pulses = std::make_unique<engine::RecordingHaptics>();
  pulses_ = pulses.get();
  platform.haptics = std::move(pulses);
  auto network = std::make_unique<engine::HeadlessNetwork>();
  network_ = network.get();
  platform.network = std::move(network);
  platform.folders.assets = std::move(assets);
  platform.folders.data = data_.path();
  engine_ = std::make_unique<engine::Engine>(std::move(platform), seed);
}

// The engine goes first, while the log capture and the data folder still exist.
TestEngine::~TestEngine() { engine_.reset(); }

void TestEngine::Step(double dt) {
  // Time moves before the frame, so the frame already sees the new time.
  clock_->Advance(dt);
  engine_->Frame();
}

void TestEngine::RunFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void TestEngine::RunFor(double seconds, int framesPerSecond) {
  // Rounds because the product can fall just short: 0.29 s at 100 frames a second gives 28.999...,
  // which truncation would make 28.
  const int frames = static_cast<int>(std::lround(seconds * framesPerSecond));
  RunFrames(frames, 1.0 / framesPerSecond);
}

}  // namespace tests
