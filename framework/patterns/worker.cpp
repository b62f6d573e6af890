/*
 * Repeats a job on a background thread until told to stop. StartWorker launches Run, which calls
 * Begin, repeats DoWork while no stop is requested, and finishes with SetStopped. Stop only raises
 * a flag, so a DoWork call in progress completes first; Join waits for the thread to end.
 */
#include "framework/patterns/worker.h"

#include <exception>

#include "engine/core/log.h"

namespace Zorv {

// The last owner may be the last thread's own hold on the worker: that thread is at its end and is let go.
Worker::~Worker() {
  for (std::thread& thread : threads_) {
    if (thread.get_id() == std::this_thread::get_id()) {
      thread.detach();
    } else if (thread.joinable()) {
      // Destroying a std::thread that is still joinable would terminate the program.
      thread.join();
    }
  }
}

bool Worker::Stopping() const {
  std::lock_guard lock(stopLock_);
  return stopping_;
}

bool Worker::Stopped() const {
  std::lock_guard lock(stopLock_);
  return stopped_;
}

float Worker::Progress() const {
  std::lock_guard lock(progressLock_);
  return progress_;
}

void Worker::Progress(float value) {
  std::lock_guard lock(progressLock_);
  progress_ = value;
}

void Worker::StartWorker() {
  std::shared_ptr<Worker> self = weak_from_this().lock();
  if (!self) {
    engine::log::Error("Worker: only a worker held by a shared_ptr can start");
    return;
  }
  // The thread owns a reference to the worker, which therefore outlives Run.
  threads_.emplace_back([self = std::move(self)] { self->Run(); });
}

void Worker::Stop() {
  std::lock_guard lock(stopLock_);
  stopping_ = true;
}

void Worker::Join() {
  for (std::thread& thread : threads_) {
    // A thread cannot join itself, so a call from the worker's own thread skips it.
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
  }
}

void Worker::SetStopped() {
  {
    std::lock_guard lock(stopLock_);
    stopped_ = true;
  }
  // Runs on the worker's thread after the lock is released, so the handler can call Stop or
  // Stopped without blocking on it.
  if (OnStopped) OnStopped();
}

void Worker::Run() {
  // An exception leaving a thread's function would end the program; caught here, it still leads to
  // SetStopped.
  try {
    Begin();
    while (!Stopping()) DoWork();
  } catch (const std::exception& e) {
    engine::log::Error("Worker failed: {}", e.what());
  } catch (...) {
    engine::log::Error("Worker failed with an unknown error");
  }
  SetStopped();
}

}  // namespace Zorv
