// UIScreen: a full-size panel, at most one of which is current (see ScreenManager); ElementUI: a sub-panel
// of a screen, shown and hidden on its own.
#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace Zorv {

class ElementUI : public engine::Component {
 public:
  virtual void Initialize() {}
  virtual void Show() { gameObject().SetActive(true); }
  virtual void Hide() { gameObject().SetActive(false); }
  virtual void RefreshUI() {}

  void Start() override { Initialize(); }
};

class UIScreen : public engine::Component {
 public:
  std::vector<engine::Ref<ElementUI>> elementUIList;
  engine::Ref<ElementUI> currentElementUI;

  virtual void Initialize() = 0;
  virtual void Show();
  virtual void Hide();
  virtual void RefreshUI() {}

  bool IsShowing() const { return _isShowing; }
  void AddElementToList(const engine::Ref<ElementUI>& element);
  void RemoveElementToList(const engine::Ref<ElementUI>& element);
  // Shows the first element of type T and makes it current; the element shown before stays shown.
  template <class T>
  engine::Ref<T> ShowElement();
  template <class T>
  engine::Ref<T> GetElement();

  void Describe(engine::Fields& f) override;

 protected:
  bool _isShowing = false;

 private:
  template <class T>
  engine::Ref<T> FirstElement() const {
    for (const engine::Ref<ElementUI>& element : elementUIList) {
      if (auto* match = dynamic_cast<T*>(element.get())) return engine::Ref<T>(match);
    }
    return nullptr;
  }
};

template <class T>
engine::Ref<T> UIScreen::ShowElement() {
  engine::Ref<T> element = FirstElement<T>();
  if (!element) return nullptr;
  element->Show();
  currentElementUI = element;
  return element;
}

template <class T>
engine::Ref<T> UIScreen::GetElement() {
  engine::Ref<T> element = FirstElement<T>();
  if (!element) engine::log::Error("[ElementUIList] No element exists in List");
  return element;
}

}  // namespace Zorv
