/*
 * Registers the UI component classes and RectTransform with Types, each under a string equal to
 * its class name. Graphic, LayoutGroup and HorizontalOrVerticalLayoutGroup are left out: they have
 * pure virtual methods, so no object of those exact types can be created.
 */
#include "engine/ui/register_ui_types.h"

#include "engine/assets/types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterUiTypes() {
  Types::Register<RectTransform>("RectTransform");
  Types::Register<Canvas>("Canvas");
  Types::Register<CanvasScaler>("CanvasScaler");
  Types::Register<CanvasGroup>("CanvasGroup");
  Types::Register<RectMask2D>("RectMask2D");
  Types::Register<SafeArea>("SafeArea");
  Types::Register<Image>("Image");
  Types::Register<RawImage>("RawImage");
  Types::Register<Text>("Text");
  Types::Register<Button>("Button");
  Types::Register<ScrollRect>("ScrollRect");
  Types::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  Types::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  Types::Register<GridLayoutGroup>("GridLayoutGroup");
  Types::Register<EventSystem>("EventSystem");
}

}  // namespace engine
