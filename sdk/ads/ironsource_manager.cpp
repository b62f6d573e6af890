/*
 * Answers a start request on the spot, keeping and calling a callback only when it is non-empty.
 */
#include "sdk/ads/ironsource_manager.h"

#include "sdk/utility/nerav_logger.h"

namespace Nerav {

void IronsourceManager::Init(const Action& onInitialized) {
  Utilities::NeravLogger::Log("IronsourceManager: Initializing");
  if (!onInitialized) return;
  onInitialized_.Add(onInitialized);
  onInitialized();
}

}  // namespace Nerav
