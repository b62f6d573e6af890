// Where real time comes from: the machine's monotonic clock, or a manual clock that tests advance.
#pragma once

namespace engine {

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  // Seconds since launch.
  virtual double Now() = 0;
  // Waits until the given time without spinning; a manual clock jumps there instead.
  virtual void SleepUntil(double time) = 0;
};

class SteadyClock final : public ClockSource {
 public:
  SteadyClock();
  double Now() override;
  void SleepUntil(double time) override;

 private:
  double start_;
};

class ManualClock final : public ClockSource {
 public:
  double Now() override { return now_; }
  void SleepUntil(double time) override {
    if (time > now_) now_ = time;
  }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

}  // namespace engine
