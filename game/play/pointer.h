// The primary pointer as the board reads it: where it went down this frame, in world units.
#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace pointer {
// The world point under the primary pointer when it went down this frame; nothing on other frames.
std::optional<glm::vec2> TapThisFrame();
// Whether the pointer is over the UI, which takes the tap instead of the board.
bool IsOverUI();
// Whether a popup covers the screen now: opening, open or closing.
bool IsUnderPopup();
}  // namespace pointer
