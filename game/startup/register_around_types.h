// The types of the game around the board: start-up, HUD, popups, shop and race.
#pragma once

void RegisterAroundTypes();
