#include "framework/network/network_manager.h"

#include "engine/scene/game_object.h"
#include "framework/logging/logg.h"

void NetworkManager::Start() {
  checker_ = GetComponent<InternetChecker>();
  if (!checker_) checker_ = gameObject().AddComponent<InternetChecker>();
  engine::Routine routine = AwaitCheck(checker_->CheckNetwork());
  StartRoutine(std::move(routine));
}

engine::Routine NetworkManager::AwaitCheck(std::shared_ptr<const NetworkAnswer> answer) {
  if (!answer->done) {
    auto answered = engine::WaitUntil([answer] { return answer->done; });
    co_await answered;
  }
  IsOnline = answer->online;
  Zorv::Logg::Log(IsOnline ? "Is online: True" : "Is online: False");
}
