// The tests' harness: a headless engine under a manual clock and a seed, with a captured log, captured sounds
// and pulses, a network the test controls, and a fresh data folder that is removed afterwards.
//
//   tests::TestEngine t;               // assets from the repository, or TestEngine(folder) for a fixture
//   t.RunFrames(10);                   // ten frames of 1/60 s
//   t.RunFor(2.0, 30);                 // two seconds at 30 frames a second
#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/headless_audio_out.h"
#include "engine/engine.h"
#include "engine/platform/clock_source.h"
#include "engine/platform/desktop_network.h"
#include "engine/platform/haptics_devices.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace tests {

// The repository's assets folder (from TOZZLE_ASSETS, else found above the working folder).
std::filesystem::path RepositoryAssets();
// The game's font: the shipped file under TOZZLE_ASSETS, else the system's copy; empty when neither is there.
std::filesystem::path GameFontFile();

class TestEngine {
 public:
  explicit TestEngine(std::filesystem::path assets = RepositoryAssets(), uint64_t seed = 1);
  ~TestEngine();

  engine::Engine& engine() { return *engine_; }
  engine::World& world() { return engine_->world(); }
  engine::Assets& assets() { return engine_->assets(); }
  engine::SceneManager& scenes() { return engine_->scenes(); }
  const LogCapture& log() const { return log_; }
  LogCapture& log() { return log_; }
  const std::filesystem::path& dataFolder() const { return data_.path(); }
  engine::ManualClock& clock() { return *clock_; }
  engine::CapturingAudioOut& sounds() { return *sounds_; }
  engine::RecordingHaptics& pulses() { return *pulses_; }
  engine::HeadlessNetwork& network() { return *network_; }

  // Advances the clock by dt and runs one frame.
  void Step(double dt = 1.0 / 60);
  void RunFrames(int frames, double dt = 1.0 / 60);
  void RunFor(double seconds, int framesPerSecond = 60);

 private:
  LogCapture log_;
  TempFolder data_;
  engine::ManualClock* clock_ = nullptr;
  engine::CapturingAudioOut* sounds_ = nullptr;
  engine::RecordingHaptics* pulses_ = nullptr;
  engine::HeadlessNetwork* network_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace tests
