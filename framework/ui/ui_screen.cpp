/*
 * Keeps a screen's showing flag in step with its object's active state and maintains its list of
 * elements without duplicates.
 */
#include "framework/ui/ui_screen.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Zorv {

void UIScreen::Describe(engine::Fields& f) {
  f("elementUIList", elementUIList)("currentElementUI", currentElementUI);
}

void UIScreen::Show() {
  _isShowing = true;
  gameObject().SetActive(true);
}

void UIScreen::Hide() {
  _isShowing = false;
  gameObject().SetActive(false);
}

void UIScreen::AddElementToList(const engine::Ref<ElementUI>& element) {
  if (!element) return;
  if (std::find(elementUIList.begin(), elementUIList.end(), element) == elementUIList.end()) {
    elementUIList.push_back(element);
  }
}

void UIScreen::RemoveElementToList(const engine::Ref<ElementUI>& element) {
  // Empty entries are kept, and an empty argument removes nothing.
  std::erase_if(elementUIList, [&element](const engine::Ref<ElementUI>& e) { return e && e == element; });
}

}  // namespace Zorv
