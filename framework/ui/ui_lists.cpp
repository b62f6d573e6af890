/*
 * Passes the templates of both list assets to the field visitor by name.
 */
#include "framework/ui/ui_lists.h"

#include "framework/ui/popup.h"
#include "framework/ui/ui_screen.h"

void ListUIPopupSO::Describe(engine::Fields& f) { f("_popups", _popups); }

void ListUIScreenSO::Describe(engine::Fields& f) { f("_uiScreens", _uiScreens); }
