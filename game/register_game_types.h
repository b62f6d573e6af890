// Registers the game's component and data-asset types, so that scenes and templates can name them.
#pragma once

void RegisterGameTypes();
