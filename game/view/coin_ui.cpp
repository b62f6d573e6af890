/*
 * Applies coin changes from the event bus and animates the shown number. The balance is stored
 * first, and the animation works from a captured pair of old and new values, so it has no part in
 * what is saved. A change may first send a coin burst to _coinRoot, whose completion starts the
 * count. RefreshData ends each completed count by showing the stored balance.
 */
#include "game/view/coin_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/effects/spawn_image_builder.h"
#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "game/data/game_data.h"
#include "game/shop/shop_popup.h"
#include "game/view/coins.h"

void CoinUI::Describe(engine::Fields& f) {
  f("_coinText", _coinText)("_coinRoot", _coinRoot)("_addCoinButton", _addCoinButton);
}

void CoinUI::Awake() {
  if (_addCoinButton) _addCoinButton->onClick.Add(engine::Delegate<void()>(this, &CoinUI::OnclickGotoShop));
}

void CoinUI::Start() {
  // Until this subscription, coins::Change writes to the balance itself; the refresh below then
  // shows whatever was stored by that time.
  if (auto bus = Main::EventBus()) bus->Subscribe(this, &CoinUI::OnAddCoinEvent);
  RefreshData();
}

void CoinUI::OnDestroy() {
  if (auto bus = Main::EventBus()) bus->Unsubscribe(this, &CoinUI::OnAddCoinEvent);
}

void CoinUI::OnclickGotoShop() {
  if (auto ui = Main::UI()) ui->ShowPopup<ShopPopup>(/*isHidePrevPopup=*/true);
}

// Also undoes the random scale that FillTextTo leaves on the text.
void CoinUI::RefreshData() {
  if (_coinText) {
    _coinText->SetText(std::to_string(GameData::CoinData()));
    _coinText->transform().SetLocalScale(glm::vec3(1));
  }
  if (_coinRoot) _coinRoot->SetLocalScale(glm::vec3(1));
}

void CoinUI::OnAddCoinEvent(AddCoinGameEvent& event) {
  const int current = GameData::CoinData();
  const int target = coins::SaturatedSum(current, event.Coin);
  // Stored before any animation, so a count that is cut short loses no coins. With 980 and a
  // change of 50, the animation gets 980 and 1030.
  GameData::SetCoinData(target);
  if (event.AddCoinEffect && event.PointSpawm && _coinRoot) {
    SpawnImageBuilder()
        .SetIndexIcon(0)
        .SetStartTransform(*event.PointSpawm)
        .SetEndPoint(*_coinRoot)
        .SetOnCompleted(
            engine::Delegate<void()>::Bind(*this, [this, current, target] { StartFill(current, target); }))
        .BuildWithTransform();
  } else if (gameObject().activeInHierarchy()) {
    StartFill(current, target);
  }
}

// Checked here again because the burst may finish after the counter has been hidden.
void CoinUI::StartFill(int current, int target) {
  if (gameObject().activeInHierarchy()) StartRoutine(FillTextTo(current, target));
}

// Time outside 0 to 1 is clamped. From 100 to 200 at 0.25 s gives 125; from 10 to 11 at 0.5 s the
// value 10.5 shows as 10.
long long CoinUI::ShownValue(int from, int to, float elapsed) {
  const double t = std::clamp(double(elapsed), 0.0, 1.0);
  const double value = double(from) + (double(to) - double(from)) * t;
  return std::max(0LL, static_cast<long long>(std::nearbyint(value)));
}

engine::Routine CoinUI::FillTextTo(int current, int target) {
  float elapsed = 0;
  while (elapsed < 1) {
    if (_coinText) {
      _coinText->SetText(std::to_string(ShownValue(current, target, elapsed)));
      _coinText->transform().SetLocalScale(glm::vec3(engine::SharedRandom().Range(1.0f, 1.2f)));
    }
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Shows the stored balance rather than target, so a change that arrived during the count is
  // included.
  RefreshData();
}
