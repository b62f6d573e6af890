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
// still counts as stopped, and the process goes on. A worker is held by a shared_ptr, and each of its
// threads holds it too: a running worker is never destroyed, so no round runs on a half-destroyed subclass.
// Whoever wants it to end asks it to Stop (WorkerBehaviour does when its object goes, or on quitting).
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Zorv {

class Worker : public std::enable_shared_from_this<Worker> {
 public:
  Worker() = default;
  virtual ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  bool Stopping() const;
  bool Stopped() const;
  float Progress() const;
  void Progress(float value);

  // Starts a new thread whose body is Run; every call starts one more. A worker that no shared_ptr holds is
  // refused with an error line.
  virtual void StartWorker();
  // Asks the worker to stop before its next round.
  void Stop();
  // Waits for every thread to end (after a Stop, or once the work stops itself). Called on the thread that
  // starts the worker.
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
  std::vector<std::thread> threads_;
};

}  // namespace Zorv
