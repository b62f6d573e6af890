// The three clocks of a frame: scaled game time, real time, and the fixed physics step.
//
// Game time runs at the time scale and stops while the application is in the background. A frame counts at
// most a third of a second of game time, so a stall never turns into a leap.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  static constexpr double kMaxFrameTime = 1.0 / 3.0;

  // Starts a frame at the given real time (seconds since launch; the first frame counts from launch).
  void BeginFrame(double realNow);
  // Skips the real time that passed while in the background, so it counts for no clock but real time.
  void Resynchronise(double realNow) { lastReal_ = realNow; }

  // Scaled game time.
  float deltaTime() const { return static_cast<float>(deltaTime_); }
  double time() const { return time_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  // Real time, unaffected by the time scale.
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  double unscaledTime() const { return unscaledTime_; }
  double realtimeSinceStartup() const { return realNow_; }

  // The physics step.
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0 ? step : fixedDeltaTime_; }
  double fixedTime() const { return fixedTime_; }
  // Counts down the fixed steps owed to this frame; true while one more is due.
  bool NextFixedStep();

  int64_t frameCount() const { return frameCount_; }

 private:
  double lastReal_ = 0;
  double realNow_ = 0;
  double deltaTime_ = 0;
  double time_ = 0;
  double unscaledDeltaTime_ = 0;
  double unscaledTime_ = 0;
  float timeScale_ = 1;
  float fixedDeltaTime_ = 0.02f;
  double fixedTime_ = 0;
  double fixedOwed_ = 0;
  int64_t frameCount_ = 0;
};

}  // namespace engine
