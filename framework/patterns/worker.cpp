#include "framework/patterns/worker.h"

#include <exception>

#include "engine/core/log.h"

namespace Zorv {

Worker::~Worker() {
  Stop();
  Join();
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
  thread_ = std::thread([this] { Run(); });
}

void Worker::Stop() {
  std::lock_guard lock(stopLock_);
  stopping_ = true;
}

void Worker::Join() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void Worker::SetStopped() {
  {
    std::lock_guard lock(stopLock_);
    stopped_ = true;
  }
  if (OnStopped) OnStopped();
}

void Worker::Run() {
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
