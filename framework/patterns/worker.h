// Worker: work that runs on a thread of its own, round after round, until it is asked to stop, and reports
// a progress value that any thread may read. WorkerBehaviour hands the stopped worker back to the main
// thread.
//
//   class Baker : public Zorv::Worker {
//     void Begin() override { ... }
//     void DoWork() override { ...; Progress(done / total); if (done == total) Stop(); }
//   };
//   WorkerBehaviour::StartWorker(std::make_shared<Baker>(), [](Zorv::Worker& w) { ... });   // main thread
//
// A failure in Begin or DoWork ends the worker: it is written to the engine log as an error, the worker
// still counts as stopped, and the process goes on. Destroying the worker (or quitting, through
// WorkerBehaviour) asks it to stop and waits for its thread; a subclass whose rounds use its own members
// stops and joins in its own destructor, before those members go.
#pragma once

#include <functional>
#include <mutex>
#include <thread>

namespace Zorv {

class Worker {
 public:
  Worker() = default;
  virtual ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  bool Stopping() const;
  bool Stopped() const;
  float Progress() const;
  void Progress(float value);

  // Starts the thread whose body is Run.
  virtual void StartWorker();
  // Asks the worker to stop before its next round.
  void Stop();
  // Waits for the thread to end (after a Stop, or once the work stops itself).
  void Join();

  // Runs on the worker's thread, after it has stopped.
  std::function<void()> OnStopped;

 protected:
  virtual void Begin() = 0;
  virtual void DoWork() = 0;
  virtual void SetStopped();

 private:
  void Run();

  mutable std::mutex stopLock_;
  mutable std::mutex progressLock_;
  bool stopping_ = false;
  bool stopped_ = false;
  float progress_ = 0;
  std::thread thread_;
};

}  // namespace Zorv
