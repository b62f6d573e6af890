/*
 * Routes each coin change to exactly one writer, the subscribed counter or GameData directly, and
 * does the sums in 64 bits before clamping.
 */
#include "game/view/coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/registry/main.h"
#include "game/data/game_data.h"

namespace coins {

// A balance of 100 with a change of -250 gives 0.
int SaturatedSum(int balance, long long change) {
  const long long sum = static_cast<long long>(balance) + change;
  return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int32_t>::max()));
}

int SaturatedProduct(int amount, int quantity) {
  // Widened before multiplying, as a 32-bit product could overflow: 2000000000 times 2 is held at
  // 2147483647.
  const long long product = static_cast<long long>(amount) * quantity;
  return static_cast<int>(std::clamp<long long>(product, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

void Change(int coin, bool withEffect, engine::Ref<engine::Transform> from) {
  engine::Ref<EventBus> bus = Main::EventBus();
  if (bus && bus->HandlerCount<AddCoinGameEvent>() > 0) {
    AddCoinGameEvent change;
    change.Coin = coin;
    change.AddCoinEffect = withEffect;
    change.PointSpawm = from;
    bus->Publish(change);
    // Going on would count the change twice, since the subscriber stores it.
    return;
  }
  GameData::SetCoinData(SaturatedSum(GameData::CoinData(), coin));
}

}  // namespace coins
