#pragma once
// The sound effects of the game, each a short mono clip before levelling.
#include "core/audio.h"

namespace synth {

// Buttons and popups.
Mono ui_click();
Mono ui_new_popup();
// Rewards.
Mono coin_add();
Mono ui_purchase();
// Result fanfares.
Mono ui_popup_win();
Mono ui_popup_lose();
// Cars and guests.
Mono car_move_to_pick_up();
Mono car_blocked();
Mono car_passenger_pick_up();
Mono car_full_move();

}  // namespace synth
