// WorkerBehaviour: the scene object "worker" that starts a Worker and, in the first frame after it has
// stopped, calls the finished callback on the main thread, exactly once, and destroys itself. When the
// object is destroyed first (a scene unload, quitting), the worker is asked to stop and its thread joined.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "framework/patterns/worker.h"

namespace Zorv {

class WorkerBehaviour : public engine::Component {
 public:
  using FinishedCallback = std::function<void(Worker&)>;

  static engine::Ref<WorkerBehaviour> StartWorker(std::shared_ptr<Worker> worker,
                                                  FinishedCallback finishedCallback);
  void Run(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);

  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  void StopAndJoin();

  std::shared_ptr<Worker> worker_;
  FinishedCallback finishedCallback_;
};

}  // namespace Zorv
