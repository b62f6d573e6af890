// Timers: owner-bound countdowns that fire, loop, pause and resume.
//
//   myTimer = Main::Time()->Create(*this, 1);   // one second, frame updates
//   myTimer->Loops(5).Invoke([] { log::Info("Tick"); });
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/timer/timer.h"

// Operations for the scene's buttons: Test, ClearTimers, PausedTimers, ResumedTimers, RemoveTimer.
class TimeExample : public engine::Component {
 public:
  std::shared_ptr<Timer> myTimer;

  void Test();
  void ClearTimers();
  void PausedTimers();
  void ResumedTimers();
  void RemoveTimer();
};
