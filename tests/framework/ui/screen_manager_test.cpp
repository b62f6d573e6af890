/*
 * Runs the UI service and the HUD's screen manager against real scene objects and checks which
 * screen ends up current, shown or hidden. Screen templates are listed first and handed to
 * StartUi, which must run before ui and hud are used; calls on ui then reach the screen manager.
 * Counters in the test screens record each Show and Hide, so repeated calls become visible. The
 * element test needs no service and works on a screen directly.
 */
#include "framework/ui/screen_manager.h"

#include "engine/assets/types.h"
#include "tests/framework/ui/ui_fixture.h"

namespace {

class GameplayUI : public Zorv::UIScreen {
 public:
  int shows = 0;
  int hides = 0;
  void Initialize() override {}
  void Show() override {
    UIScreen::Show();
    ++shows;
  }
  void Hide() override {
    UIScreen::Hide();
    ++hides;
  }
};
class MenuUI : public GameplayUI {};
class Missing : public Zorv::UIScreen {
  void Initialize() override {}
};
class Booster : public Zorv::ElementUI {};
class Timer : public Zorv::ElementUI {};

class ScreenTest : public tests::UiTest {
 protected:
  ScreenTest() {
    engine::Types::Register<GameplayUI>("GameplayUI");
    engine::Types::Register<MenuUI>("MenuUI");
  }
  template <class T>
  engine::Ref<T> ScreenTemplate(const std::string& name) {
    return t.world()
        .CreateTemplateObject(name, nullptr, std::make_unique<engine::RectTransform>())
        .AddComponent<T>();
  }
};

TEST_F(ScreenTest, ShowingTheCurrentScreenHidesAndShowsItAgain) {
  auto screens = std::make_unique<ListUIScreenSO>();
  screens->_uiScreens = {ScreenTemplate<GameplayUI>("Gameplay"), ScreenTemplate<MenuUI>("Menu")};
  StartUi(std::make_unique<ListUIPopupSO>(), std::move(screens));
  ASSERT_EQ(ui->GetAllScreens().size(), 2u);
  engine::Ref<GameplayUI> play = ui->ShowScreen<GameplayUI>();
  ASSERT_TRUE(play);
  EXPECT_EQ(play->hides, 1) << "hidden once by the preload";
  int switches = 0;
  hud->_screenManager->OnSwitchingScreens = [&](Zorv::UIScreen* from, Zorv::UIScreen* to) {
    ++switches;
    EXPECT_EQ(from, to);
  };
  ui->ShowScreen<GameplayUI>();
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(play->shows, 2);
  EXPECT_TRUE(ui->IsScreenShowing(play));
  // Cleared before the switch to the menu below, where from and to differ and the callback's
  // EXPECT_EQ would fail. The callback also holds a reference to the local counter.
  hud->_screenManager->OnSwitchingScreens = nullptr;

  engine::Ref<MenuUI> menu = ui->GetScreen<MenuUI>();
  ui->HideScreen(play);
  EXPECT_EQ(hud->_screenManager->CurrentScreen(), play) << "hiding leaves it current";
  ui->ShowScreen(menu);
  // The four hides are the preload, the repeated ShowScreen, the explicit HideScreen and this
  // switch to the menu.
  EXPECT_EQ(play->hides, 4) << "the hidden current screen is hidden again";
  EXPECT_TRUE(ui->IsScreenShowing(menu));
}

TEST_F(ScreenTest, AMissingScreenLogsTwiceAndAnUnlistedOneIsNotShowing) {
  StartUi(std::make_unique<ListUIPopupSO>(), std::make_unique<ListUIScreenSO>());
  EXPECT_FALSE(ui->ShowScreen<Missing>());
  EXPECT_EQ(t.log().Count("[Screen] Could not find screen in list screens Missing"), 2u);
  // Created directly instead of through a listed template. Show has run on it, yet the answer is
  // still false, so being shown is not enough: the screen must belong to the list.
  engine::Ref<GameplayUI> loose = engine::GameObject::Create("Loose")->AddComponent<GameplayUI>();
  loose->Show();
  EXPECT_FALSE(ui->IsScreenShowing(loose));
}

TEST_F(ScreenTest, ElementsShowWithoutHidingEachOtherAndAMissingOneIsAnEngineError) {
  engine::Ref<GameplayUI> screen = engine::GameObject::Create("Screen")->AddComponent<GameplayUI>();
  engine::Ref<Booster> booster = engine::GameObject::Create("Booster")->AddComponent<Booster>();
  engine::Ref<Timer> timer = engine::GameObject::Create("Timer")->AddComponent<Timer>();
  // Both start hidden, so an active booster after the timer is shown proves that ShowElement
  // activated it and that the second call left it alone.
  booster->Hide();
  timer->Hide();
  screen->AddElementToList(booster);
  // The second add of the same element is ignored, which is why the size below is 2 and not 3.
  screen->AddElementToList(booster);
  screen->AddElementToList(timer);
  EXPECT_EQ(screen->elementUIList.size(), 2u);
  EXPECT_EQ(screen->ShowElement<Booster>(), booster);
  EXPECT_EQ(screen->ShowElement<Timer>(), timer);
  EXPECT_TRUE(booster->gameObject().activeSelf());
  EXPECT_EQ(screen->currentElementUI, timer);
  screen->RemoveElementToList(timer);
  Zorv::Logg::isLogEnabled = false;
  EXPECT_FALSE(screen->GetElement<Timer>());
  EXPECT_TRUE(t.log().Contains("[ElementUIList] No element exists in List"))
      << "written with framework logging off";
  EXPECT_FALSE(screen->ShowElement<Timer>());
}

}  // namespace
