// The start of the game as a player's device sees it: a process of its own, from main to the game scene's
// first frame finished in the screen's pixels, the GL driver loaded anew.
#pragma once

#include <chrono>
#include <string_view>

namespace bench {

// The option that makes the benchmark program a child that starts the game once and prints
// "<milliseconds from main> <resident MiB>".
inline constexpr std::string_view kFirstFrameChild = "--first-frame-child";

int FirstFrameChild(std::chrono::steady_clock::time_point started);

}  // namespace bench
