/*
 * Lists the HUD's five references by name for the engine's field description, and does nothing
 * else.
 */
#include "framework/ui/hud.h"

#include "engine/assets/fields.h"
#include "framework/effects/ui_move_effect.h"

namespace Zorv {

void HUD::Describe(engine::Fields& f) {
  f("_screenManager", _screenManager)("_popupManager", _popupManager)("_uiCamera", _uiCamera);
  f("_canvas", _canvas)("_uiMoveEffect", _uiMoveEffect);
}

}  // namespace Zorv
