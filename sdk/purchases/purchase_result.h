// The outcome of a purchase request, as the game receives it. The game logs a status by its name.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/enum_names.h"

namespace Nerav {

ENGINE_ENUM(PurchaseResultStatus, int32_t, NotInitialized = 0, BusyProcessing = 1, NotExist = 2,
            NotAvailable = 3, Success = 4, Failed = 5, Deferred = 6, UserCancelled = 8, DupTransaction = 9)

struct PurchaseResult {
  PurchaseResult(std::string packageId, PurchaseResultStatus status, std::string message = {})
      : PackageId(std::move(packageId)), Status(status), Message(std::move(message)) {}
  std::string PackageId;
  PurchaseResultStatus Status;
  std::string Message;  // empty unless the status is Failed
};

using PurchaseDoneCallback = engine::Delegate<void(const PurchaseResult&)>;
using PurchaseSuccessListener = engine::Delegate<void(const std::string& storeId, int quantity)>;

}  // namespace Nerav
