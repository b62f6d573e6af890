/*
 * Brings up the social SDK through the current Services object and tells listeners when the
 * attempt is over. Init() either finds the SDK running and finishes on the spot, or hands it two
 * callbacks, the first of which ends in OnInitComplete(). Both paths set isInitialized_ before
 * running onInitialized_, so a listener that reads isInitialized() sees true.
 */
#include "sdk/analytics/facebook_manager.h"

#include "engine/scene/world.h"
#include "sdk/services/services.h"
#include "sdk/utility/nerav_logger.h"

namespace Nerav {
namespace {
using Utilities::NeravLogger;
SocialService& Social() { return Services::Current().social(); }
}  // namespace

void FacebookManager::AddOnInitialized(Action callback) {
  if (FacebookManager* self = Instance()) self->onInitialized_.Add(std::move(callback));
}

bool FacebookManager::IsInitCompleted() const { return Social().IsInitialized(); }

void FacebookManager::Init(Action onInitialized) {
  if (onInitialized) onInitialized_.Add(std::move(onInitialized));
  NeravLogger::Log("FacebookManager: Initializing");
  if (Social().IsInitialized()) {
    Social().ActivateApp();
    isInitialized_ = true;
    onInitialized_.Invoke();
    NeravLogger::Log("FacebookManager: Already initialized");
    return;
  }
  // The callbacks hold a Ref and test it first, because the SDK may answer after this component is
  // gone.
  const engine::Ref<FacebookManager> self(this);
  Social().Init(
      [self] {
        if (self) self->OnInitComplete();
      },
      [self](bool isGameShown) {
        if (self) self->OnHideVesk(isGameShown);
      });
  NeravLogger::Log("FacebookManager: Start initialization");
}

void FacebookManager::OnInitComplete() {
  if (Social().IsInitialized()) {
    Social().ActivateApp();
    NeravLogger::Log("FacebookManager: Initialization completed");
  } else {
    NeravLogger::Log("FacebookManager: Failed to Initialize the Facebook SDK");
  }
  // Set on failure too: it means the attempt has ended, while IsInitCompleted() asks the SDK
  // itself.
  isInitialized_ = true;
  onInitialized_.Invoke();
}

void FacebookManager::SetIDFA(bool isEnable) { Social().SetAdvertiserIdCollection(isEnable); }

void FacebookManager::OnHideVesk(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

}  // namespace Nerav
