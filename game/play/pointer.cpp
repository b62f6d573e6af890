/*
 * Answers the board's questions about the primary pointer from the engine's input, the main camera
 * and the UI. Each call reads the present state and keeps nothing; a missing input state or camera
 * counts as no tap.
 */
#include "game/play/pointer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "framework/registry/main.h"
#include "framework/ui/popup.h"
#include "framework/ui/ui_manager.h"
#include "framework/utility/canvas_utils.h"

namespace pointer {

std::optional<glm::vec2> TapThisFrame() {
  if (!engine::InputState::Current() || !engine::Input::GetMouseButtonDown(0)) return std::nullopt;
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  return glm::vec2(camera->ScreenToWorldPoint(engine::Input::mousePosition()));
}

bool IsOverUI() { return Zorv::Utils::CanvasUtils::IsPointerOverUI(); }

bool IsUnderPopup() {
  const engine::Ref<UIManager> ui = Main::UI();
  if (!ui) return false;
  // Null entries are skipped, and an empty list gives false.
  return std::ranges::any_of(ui->GetAllPopups(), [](const engine::Ref<Zorv::Popup>& popup) {
    return popup && popup->CoversScreen();
  });
}

}  // namespace pointer
