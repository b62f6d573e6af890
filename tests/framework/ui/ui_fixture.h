// (Header only: the test executable takes only *_test.cpp files.)
// The UI tests' fixture: the framework's services (Main, pools, sound, UI) in a test scene, a HUD with a
// canvas and its screen and popup managers, and a maker of popup templates in code.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/pool/pool_manager.h"
#include "framework/register_ui_types.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "tests/framework/framework_fixture.h"

namespace tests {

class UiTest : public FrameworkTest {
 protected:
  UiTest() { RegisterFrameworkUiTypes(); }

  // Builds the HUD and the UI service over the given lists, and runs a frame so that Main fills its slots.
  void StartUi(std::unique_ptr<ListUIPopupSO> popups, std::unique_ptr<ListUIScreenSO> screens = nullptr) {
    popupList = std::move(popups);
    screenList = std::move(screens);
    engine::GameObject& root = engine::CreateUiObject("HUD");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>();
    hud = root.AddComponent<Zorv::HUD>();
    hud->_canvas = root.GetComponent<engine::Canvas>();
    hud->_screenManager =
        engine::CreateUiObject("Screens", &root.transform()).AddComponent<Zorv::ScreenManager>();
    hud->_popupManager =
        engine::CreateUiObject("Popups", &root.transform()).AddComponent<Zorv::PopupManager>();
    hud->_screenManager->_listUIPopupSo = screenList.get();
    hud->_popupManager->_listUIPopupSo = popupList.get();
    engine::GameObject& service = *engine::GameObject::Create("UIService");
    service.SetActive(false);
    ui = service.AddComponent<UIManager>();
    ui->_hud = hud;
    service.SetActive(true);
    Add<Main>("Main");
    t.Step();
  }

  // A popup template of type T: a UI object of the given size, with a transition of the given kind.
  template <class T>
  engine::Ref<T> PopupTemplate(const std::string& name, Zorv::TransitionType transition,
                               float seconds = 0.25f, glm::vec2 size = {600, 800}) {
    engine::GameObject& go =
        t.world().CreateTemplateObject(name, nullptr, std::make_unique<engine::RectTransform>());
    static_cast<engine::RectTransform&>(go.transform()).SetSizeDelta(size);
    engine::Ref<Zorv::UITransition> move = go.AddComponent<Zorv::UITransition>();
    move->_openingTweenSettings.transition = transition;
    move->_openingTweenSettings.time = seconds;
    move->_closingTweenSettings = move->_openingTweenSettings;
    return go.AddComponent<T>();
  }

  std::unique_ptr<ListUIPopupSO> popupList;
  std::unique_ptr<ListUIScreenSO> screenList;
  engine::Ref<Zorv::HUD> hud;
  engine::Ref<UIManager> ui;
};

}  // namespace tests
