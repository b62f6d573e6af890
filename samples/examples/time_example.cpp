/*
 * Button handlers that start one repeating timer and act on it or on the whole timer service.
 * Clearing, pausing and resuming go to every timer of the service, while RemoveTimer passes on
 * just the one kept in myTimer.
 */
#include "samples/examples/time_example.h"

#include "engine/core/log.h"
#include "framework/registry/main.h"
#include "framework/timer/time_manager.h"

void TimeExample::Test() {
  // A second Test replaces the pointer, so RemoveTimer then reaches the newest timer alone.
  myTimer = Main::Time()->Create(*this, 1.0f, false);
  myTimer->Loops(5).Invoke([] { engine::log::Info("Tick"); });
}

void TimeExample::ClearTimers() {
  Main::Time()->ClearAllTimers();
  engine::log::Info("All timers cleared.");
}

void TimeExample::PausedTimers() {
  Main::Time()->PauseAllTimers();
  engine::log::Info("All timers paused.");
}

void TimeExample::ResumedTimers() {
  Main::Time()->ResumeAllTimers();
  engine::log::Info("All timers resumed.");
}

void TimeExample::RemoveTimer() {
  if (myTimer) Main::Time()->RemoveTimer(myTimer);
  engine::log::Info("Timer removed.");
}
