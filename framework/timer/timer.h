// Timer: an owner-bound countdown or repeat timer, made by the timer service and set up fluently:
//
//   Main::Time()->Create(*this, 1.0f)->Loops(5).Invoke([] { Zorv::Logg::Log("Tick"); });
//
// It fires once its clock passes `interval`, counts its firings down, and is disposed (running OnExit) when
// the count reaches 0, when its owner is gone, or when it is removed. A count that starts at 0 or below
// repeats until the timer is disposed.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/game_object.h"

class TimeManager;

class Timer : public std::enable_shared_from_this<Timer> {
 public:
  using Callback = std::function<void()>;

  int count = 1;         // firings left
  bool unscale = false;  // false: scaled game time; true: real time
  bool isPaused = false;
  float interval = 0;  // the clock reading after which it next fires
  float duration = 0;  // the period
  float pausedTime = 0;
  engine::Ref<engine::GameObject> owner;
  Callback OnStart, OnTick, OnExit, OnPause, OnResume;

  Timer& Invoke(Callback onUpdate);
  Timer& Loops(int loops = 0);
  Timer& Set(float seconds);
  // Moves the next firing later (earlier when negative).
  Timer& Add(float seconds);
  Timer& Unscale(bool unScale = true);
  Timer& Pause();
  Timer& Resume();
  // Clears the owner and the tick, runs OnExit once, then has the service sweep out finished timers.
  Timer& Dispose();

  // Whether the service still lists it.
  bool listed() const { return listed_; }
  bool disposed() const { return disposed_; }

 private:
  friend class TimeManager;
  // The frame clock this timer reads: scaled or real.
  float Now() const;
  // One tick at the clock reading t.
  void Tick(float t);

  engine::Ref<TimeManager> manager_;
  bool listed_ = false;
  bool disposed_ = false;
};
