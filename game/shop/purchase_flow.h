// BuyWithSpinner: the one road of every buy button. It logs the tap, locks the button, shows the purchase
// spinner, and asks the purchase service for the product. On the result it hides the spinner (when still
// shown), unlocks the button, and on success plays "ui_purchase", runs `succeeded` and logs the success; a
// set-up or store problem shows "Something wrong. Please try again later!"; every other outcome logs the
// failure with the status's name. The grant itself comes from the purchase-success listener, not from here.
#pragma once

#include <optional>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

struct PurchaseEvents {
  const char* tap;
  const char* success;
  const char* failure;
  std::optional<std::string> packId;  // the shop's buttons log it as "pack_id", empty or not
};

void BuyWithSpinner(engine::Component& owner, engine::Ref<engine::Button> button,
                    const std::string& productId, PurchaseEvents events,
                    engine::Delegate<void()> succeeded = {});
