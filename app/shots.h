// --shots DIR: renders the splash, the board with its HUD and every popup at three phone and tablet sizes
// into DIR/<width>x<height>/, with the largest values the texts must hold, and quits.
#pragma once

#include <filesystem>

namespace app {

int RenderShots(const std::filesystem::path& assets, const std::filesystem::path& folder);

}  // namespace app
