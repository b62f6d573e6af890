// The board's requests on the game's own HUD, popups, toast and race, through the UI service.
// LocalGameServices uses them when its `gameUi` switch is on, as the game does.
#pragma once

#include <string_view>

#include "engine/core/delegate.h"
#include "game/play/game_services.h"

namespace game_ui {

void ShowHud();
void ShowPopup(GamePopup popup);
void ShowToast(std::string_view text, float seconds);
// A second tap on a locked slot while the popup shows gets null back: the showing popup takes the new slot.
void ShowUnlockParkingPopup(engine::Delegate<void()> earned);
void HideVipButton();
// Starts a new race through the race's manager; false when the scene has none.
bool StartRace();

}  // namespace game_ui
