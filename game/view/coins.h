// Coins: the one way the game changes the player's balance. A change is published as an AddCoinGameEvent,
// which the HUD's coin counter writes to the balance at once and then animates. When no counter listens
// (the HUD not yet started, or no game scene at all), the change is written to the balance here, so that no
// grant or spend is ever lost. Sums saturate at the bounds of the stored 32-bit balance and never go below 0.
#pragma once

#include "engine/core/ref.h"
#include "game/play/game_events.h"

namespace coins {

// balance + change, held within 0 .. INT32_MAX.
int SaturatedSum(int balance, long long change);
// change × quantity, held within the range of a 32-bit amount.
int SaturatedProduct(int amount, int quantity);

// Publishes the change to the counter, or writes it to the balance when nobody listens.
void Change(int coin, bool withEffect = false, engine::Ref<engine::Transform> from = nullptr);

}  // namespace coins
