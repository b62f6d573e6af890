// CoinUI: the HUD's coin counter, and the one place where the game scene's balance changes. Each
// AddCoinGameEvent writes the new balance at once, then the shown number counts to it over a second (after
// the coin burst, when the change asks for one).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/play/game_events.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class CoinUI : public engine::Component {
 public:
  engine::Ref<engine::Text> _coinText;
  engine::Ref<engine::Transform> _coinRoot;
  engine::Ref<engine::Button> _addCoinButton;

  void RefreshData();
  void OnAddCoinEvent(AddCoinGameEvent& event);
  void OnclickGotoShop();
  // The shown value at `elapsed` seconds of a count from `from` to `to`: halves go to the even neighbour.
  static long long ShownValue(int from, int to, float elapsed);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Describe(engine::Fields& f) override;

 private:
  engine::Routine FillTextTo(int current, int target);
  void StartFill(int current, int target);
};
