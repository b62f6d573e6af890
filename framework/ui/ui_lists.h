// The data assets that list the templates of the popups and the screens made when the UI service starts.
#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "framework/save/scriptable_id.h"

namespace Zorv {
class Popup;
class UIScreen;
}  // namespace Zorv

class ListUIPopupSO : public ScriptableID {
 public:
  std::vector<engine::Ref<Zorv::Popup>> _popups;
  const std::vector<engine::Ref<Zorv::Popup>>& Popups() const { return _popups; }
  void Describe(engine::Fields& f) override;
};

class ListUIScreenSO : public ScriptableID {
 public:
  std::vector<engine::Ref<Zorv::UIScreen>> _uiScreens;
  const std::vector<engine::Ref<Zorv::UIScreen>>& UIScreens() const { return _uiScreens; }
  void Describe(engine::Fields& f) override;
};
