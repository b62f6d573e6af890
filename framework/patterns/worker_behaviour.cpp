/*
 * Ties a Worker's life to a scene object. StartWorker creates the object and calls Run, which
 * starts the thread; Update then polls Stopped and finishes the job. OnDestroy and
 * OnApplicationQuit cover an early end through StopAndJoin, which blocks until the current round
 * is over.
 */
#include "framework/patterns/worker_behaviour.h"

#include "engine/scene/game_object.h"

namespace Zorv {

engine::Ref<WorkerBehaviour> WorkerBehaviour::StartWorker(std::shared_ptr<Worker> worker,
                                                          FinishedCallback finishedCallback) {
  engine::Ref<WorkerBehaviour> behaviour =
      engine::GameObject::Create("worker")->AddComponent<WorkerBehaviour>();
  behaviour->Run(std::move(worker), std::move(finishedCallback));
  return behaviour;
}

void WorkerBehaviour::Run(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback) {
  worker_ = std::move(worker);
  finishedCallback_ = std::move(finishedCallback);
  worker_->StartWorker();
}

void WorkerBehaviour::Update() {
  if (!worker_ || !worker_->Stopped()) return;
  // Emptying worker_ first makes later Updates return early and leaves OnDestroy nothing to stop
  // or join.
  std::shared_ptr<Worker> finished = std::move(worker_);
  finished->Join();
  if (finishedCallback_) finishedCallback_(*finished);
  engine::Destroy(&gameObject());
}

void WorkerBehaviour::StopAndJoin() {
  if (!worker_) return;
  worker_->Stop();
  worker_->Join();
}

void WorkerBehaviour::OnDestroy() { StopAndJoin(); }

void WorkerBehaviour::OnApplicationQuit() { StopAndJoin(); }

}  // namespace Zorv
