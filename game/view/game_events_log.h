// LogGameEvent: the game's analytics events, sent through the analytics facade with its defaults (every
// provider, values as text), parameters in the order given.
#pragma once

#include <string_view>

#include "game/play/game_services.h"

void LogGameEvent(std::string_view name, const EventParams& params = {});
// The level id of the level in play, as the events carry it ("0007").
std::string CurrentLevelId();
