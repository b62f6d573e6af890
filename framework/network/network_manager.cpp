/*
 * Runs one connectivity check at start and keeps its result: Start obtains the checker, and
 * AwaitCheck copies the shared answer once it is complete.
 */
#include "framework/network/network_manager.h"

#include "engine/scene/game_object.h"
#include "framework/logging/logg.h"
#include "framework/utility/extensions.h"

void NetworkManager::Start() {
  checker_ = Extensions::GetOrAdd<InternetChecker>(gameObject());
  engine::Routine routine = AwaitCheck(checker_->CheckNetwork());
  StartRoutine(std::move(routine));
}

engine::Routine NetworkManager::AwaitCheck(std::shared_ptr<const NetworkAnswer> answer) {
  // An unreachable network yields a finished answer, which is taken without waiting.
  if (!answer->done) {
    auto answered = engine::WaitUntil([answer] { return answer->done; });
    co_await answered;
  }
  IsOnline = answer->online;
  Zorv::Logg::Log(IsOnline ? "Is online: True" : "Is online: False");
}
