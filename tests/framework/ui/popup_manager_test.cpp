/*
 * Checks how popups are preloaded from a list, shown, hidden, stacked and removed. Tests ask `ui`
 * for popups by C++ type, and the manager behind it keeps a history whose top is the popup shown
 * last. Hiding makes IsShowing() false at once, but with a tweened transition the object stays
 * active, and in the history, until the closing ends. That is why tests with a fade run the engine
 * before they look at the outcome, while those with TransitionType::None can look immediately.
 */
#include "framework/ui/popup_manager.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/types.h"
#include "tests/framework/ui/ui_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using Zorv::TransitionType;

// Counts the calls of its overrides, as the game's popups do their own work around the base calls.
class CountingPopup : public Zorv::Popup {
 public:
  int shows = 0;
  // Can rise twice for one closing, because popping a popup from the history calls Hide() again.
  int hides = 0;
  void Show() override {
    ++shows;
    Popup::Show();
  }
  void Hide() override {
    ++hides;
    Popup::Hide();
  }
};
// Lookups go by C++ type, so each kind of popup needs a class of its own even when it adds
// nothing.
class WinPopup : public CountingPopup {};
class ShopPopup : public CountingPopup {};
class NoticePopup : public CountingPopup {};

class PopupTest : public tests::UiTest {
 protected:
  // NoticePopup is left out because its one use is a lookup that throws before a popup could be
  // made.
  PopupTest() {
    engine::Types::Register<WinPopup>("WinPopup");
    engine::Types::Register<ShopPopup>("ShopPopup");
  }
  // Lists a win and a shop popup with tweened transitions of a quarter second.
  void StartWithWinAndShop(TransitionType transition = TransitionType::Fade) {
    auto list = std::make_unique<ListUIPopupSO>();
    list->_popups = {PopupTemplate<WinPopup>("Win", transition),
                     PopupTemplate<ShopPopup>("Shop", transition)};
    StartUi(std::move(list));
    // These handles refer to the clones the preload made, not to the templates in the list.
    win = ui->GetPopup<WinPopup>();
    shop = ui->GetPopup<ShopPopup>();
  }
  Zorv::PopupManager& popups() { return *hud->_popupManager; }

  engine::Ref<WinPopup> win;
  engine::Ref<ShopPopup> shop;
};

TEST_F(PopupTest, PreloadMakesEveryListedPopupHiddenUnderTheManagerAndPicksTheFirstOfAType) {
  auto list = std::make_unique<ListUIPopupSO>();
  list->_popups = {PopupTemplate<WinPopup>("WinA", TransitionType::None),
                   PopupTemplate<WinPopup>("WinB", TransitionType::None)};
  StartUi(std::move(list));
  EXPECT_EQ(Main::UI(), ui) << "the service registry hands out the UI service";
  ASSERT_EQ(ui->GetAllPopups().size(), 2u);
  EXPECT_TRUE(t.log().Contains("2"));
  for (const auto& popup : ui->GetAllPopups()) {
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(popup->transform().parent(), &hud->_popupManager->transform());
  }
  // Both templates are of the same type, so the type alone cannot tell them apart and the list
  // order decides.
  EXPECT_EQ(ui->GetPopup<WinPopup>()->gameObject().name(), "WinA(Clone)");
  EXPECT_EQ(ui->ShowPopupAny<WinPopup>(), ui->GetAllPopups()[0]);
}

TEST_F(PopupTest, AMissingListLogsAndEveryLookupGivesNull) {
  // A manager without a list must still start: the problem is logged, and lookups return null
  // instead of throwing.
  StartUi(nullptr);
  EXPECT_TRUE(t.log().Contains("[Popup] ListUIPopupSO.Popups is null"));
  EXPECT_FALSE(ui->ShowPopup<WinPopup>());
  EXPECT_FALSE(ui->ShowPopupAny<WinPopup>());
  EXPECT_FALSE(ui->GetPopup<WinPopup>());
}

TEST_F(PopupTest, ShowingOverAnotherHidesItAndItStaysInTheHistoryUnderTheNewOne) {
  StartWithWinAndShop();
  ASSERT_EQ(ui->ShowPopup<WinPopup>(), win);
  t.RunFor(0.5);
  ASSERT_EQ(ui->ShowPopup<ShopPopup>(), shop);
  EXPECT_FALSE(win->IsShowing());
  EXPECT_TRUE(win->gameObject().activeSelf()) << "visible while it closes";
  t.RunFor(0.5);
  EXPECT_FALSE(win->gameObject().activeSelf());
  // A popup that finishes closing is popped only if it is on top. The shop popup is above it by
  // now, so both entries remain.
  EXPECT_EQ(popups().historySize(), 2u) << "the win popup was not on top when it closed";
  shop->Hide();
  t.RunFor(0.5);
  EXPECT_EQ(shop->hides, 2) << "its closing pops it and calls its Hide again";
  EXPECT_EQ(popups().historySize(), 1u);
  EXPECT_FALSE(win->IsShowing()) << "the one below is not shown again";
}

TEST_F(PopupTest, ShowingAShownPopupAgainPushesItOnceMoreAndGivesNull) {
  StartWithWinAndShop();
  ui->ShowPopup<WinPopup>();
  t.RunFor(0.5);
  t.log().Clear();
  // The null result does not mean that nothing happened: the popup gets a second entry in the
  // history, though its Show() is not called again. The single Hide() below then pops one of the
  // two entries.
  EXPECT_FALSE(ui->ShowPopup<WinPopup>());
  EXPECT_TRUE(t.log().Contains("Popup is already showing"));
  EXPECT_EQ(win->shows, 1);
  win->Hide();
  t.RunFor(0.5);
  EXPECT_EQ(popups().historySize(), 1u);
}

TEST_F(PopupTest, ShowingAgainWhileClosingCutsTheClosingOff) {
  StartWithWinAndShop();
  int closed = 0;
  win->_afterClosed.AddListener([&closed] { ++closed; });
  ui->ShowPopup<WinPopup>();
  t.RunFor(0.5);
  win->Hide();
  // Leaves the quarter-second closing unfinished, which is the state this test needs.
  t.RunFor(0.1);
  ui->ShowPopup<WinPopup>();
  t.RunFor(0.5);
  // The cut-off closing never reaches its end, so the listener stays silent and the first history
  // entry is not popped. Showing again adds another, hence the two entries below.
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(win->gameObject().activeSelf());
  EXPECT_TRUE(win->IsShowing());
  EXPECT_EQ(popups().historySize(), 2u);
}

TEST_F(PopupTest, RemoveWithTrueShowsTheOneBelowAndWithFalseLeavesIt) {
  StartWithWinAndShop(TransitionType::None);
  ui->ShowPopup<WinPopup>();
  ui->ShowPopup<ShopPopup>(false);
  EXPECT_TRUE(win->IsShowing()) << "shown without hiding the previous";
  // Pops and hides the shop popup without calling Show() on the win popup, which was still showing
  // anyway.
  popups().Remove(false);
  EXPECT_FALSE(shop->IsShowing());
  EXPECT_EQ(win->shows, 1);
  ui->ShowPopup<ShopPopup>(false);
  popups().Remove(true);
  // Remove(true) calls Show() on the new top even though it is already showing, so the count goes
  // from 1 to 2.
  EXPECT_EQ(win->shows, 2);
  // Whatever was in the history is hidden and dropped, leaving the shop popup as its one entry.
  popups().RemoveAllAndAdd(shop);
  EXPECT_EQ(popups().historySize(), 1u);
  EXPECT_TRUE(shop->IsShowing());
  EXPECT_FALSE(win->IsShowing());
}

TEST_F(PopupTest, ADestroyedPopupIsSkippedInTheHistoryAndTheList) {
  StartWithWinAndShop();
  ui->ShowPopup<WinPopup>();
  ui->ShowPopup<ShopPopup>();
  t.RunFor(0.5);
  EXPECT_EQ(popups().historySize(), 2u);
  engine::Destroy(&shop->gameObject());
  popups().Remove(true);  // the destroyed shop is passed over: the win popup is the top now
  // The first hide came when the shop popup was shown over it, the second from this removal.
  EXPECT_EQ(win->hides, 2);
  EXPECT_EQ(win->shows, 1) << "nothing below it to show";
  EXPECT_EQ(popups().historySize(), 0u);
  EXPECT_FALSE(ui->GetPopup<ShopPopup>());
  EXPECT_EQ(ui->GetAllPopups().size(), 1u) << "the list forgets it";

  ui->ShowPopup<WinPopup>();
  ui->DeletePopup(win);
  // The handle reads as null right after the deletion, without a frame in between.
  EXPECT_FALSE(win);
  // The history still has an entry for the deleted popup, and the next call passes a null handle.
  // Neither may fail.
  popups().RemoveAll();
  ui->HidePopup(win);
  EXPECT_FALSE(ui->ShowPopup<WinPopup>());
  // Steps past the deletion, so that anything still referring to the deleted popup gets the chance
  // to run.
  t.RunFrames(2);
}

TEST_F(PopupTest, OnlyListedPopupsCountAsShowing) {
  StartWithWinAndShop(TransitionType::None);
  engine::GameObject& loose = *engine::GameObject::Create("Loose");
  // Of the same type as the listed win popup, so the check below has to go by instance and not by
  // type.
  engine::Ref<WinPopup> unlisted = loose.AddComponent<WinPopup>();
  unlisted->Initialize(&popups());
  unlisted->Show();
  EXPECT_TRUE(unlisted->IsShowing());
  EXPECT_FALSE(ui->IsPopupShowing(unlisted));
  EXPECT_FALSE(ui->IsPopupShowing(nullptr));
  ui->ShowPopup<WinPopup>();
  EXPECT_TRUE(ui->IsPopupShowing(win));
}

TEST_F(PopupTest, APathWithNoTemplateThrowsNamingIt) {
  StartWithWinAndShop();
  try {
    ui->ShowOverlayPopup<WinPopup>("Templates/Nowhere");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "[Popup] Can't find popup with path: Templates/Nowhere");
  }
  // No listed popup is a NoticePopup, so the lookup falls through to the path and fails there.
  EXPECT_THROW(ui->ShowPopup<NoticePopup>("Templates/Nowhere"), std::runtime_error);
  // WinPopup derives from CountingPopup and is already in the list, so the bad path is never
  // tried.
  EXPECT_EQ(ui->ShowPopup<CountingPopup>("Templates/Nowhere"), win) << "a listed subclass is found first";
}

}  // namespace

namespace {

class ToastPopup : public CountingPopup {};

TEST_F(PopupTest, PopupsByPathAreMadeFromTheirTemplateOverlaysEveryTimeAndListedOnce) {
  engine::Types::Register<ToastPopup>("ToastPopup");
  StartWithWinAndShop(TransitionType::None);
  tests::TempFolder folder;
  folder.Write("Templates/Toast.json", R"({"name": "Toast", "transform": {"type": "RectTransform"},
    "components": [{"type": "Zorv.UITransition"}, {"type": "ToastPopup"}]})");
  // Not used by name again: constructing it makes it the current assets, where the template paths
  // below are looked up.
  engine::Assets templates(folder.path());
  engine::Ref<ToastPopup> first = ui->ShowOverlayPopup<ToastPopup>("Templates/Toast");
  engine::Ref<ToastPopup> second = ui->ShowOverlayPopup<ToastPopup>("Templates/Toast");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->IsShowing() && second->IsShowing());
  EXPECT_EQ(ui->GetAllPopups().size(), 2u) << "overlays stay out of the list";
  EXPECT_EQ(second->transform().GetSiblingIndex(), hud->_popupManager->transform().childCount() - 1);

  engine::Ref<ToastPopup> listed = ui->ShowPopup<ToastPopup>("Templates/Toast");
  ASSERT_TRUE(listed);
  // Win, shop and the new toast. The two overlays made above are not counted.
  EXPECT_EQ(ui->GetAllPopups().size(), 3u);
  EXPECT_EQ(popups().historySize(), 0u) << "made by path, it is shown outside the history";
  listed->Hide();
  EXPECT_EQ(ui->ShowPopup<ToastPopup>("Templates/Toast"), listed) << "found in the list the next time";
  // Found in the list this time, it takes the ordinary route and does enter the history.
  EXPECT_EQ(popups().historySize(), 1u);
}

}  // namespace

namespace {

TEST_F(PopupTest, AListWrittenAsDataNamesItsTemplates) {
  engine::Types::Register<ToastPopup>("ToastPopup");
  tests::TempFolder folder;
  // The template names no transition, so the one found on the clone at the end must have come with
  // the popup component.
  folder.Write("Templates/Toast.json", R"({"name": "Toast", "transform": {"type": "RectTransform"},
    "components": [{"type": "ToastPopup", "isOverlay": true, "STT": 3}]})");
  folder.Write("Data/Popups.json",
               R"({"type": "ListUIPopupSO", "_popups": [{"template": "Templates/Toast"}]})");
  engine::Assets data(folder.path());
  engine::Ref<ListUIPopupSO> list = data.LoadData<ListUIPopupSO>("Data/Popups");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Popups().size(), 1u);
  StartWithWinAndShop(TransitionType::None);
  // The manager has already been started with another list. Swapping the list and initialising
  // again shows that a second preload replaces the earlier entries and does not add to them.
  hud->_popupManager->_listUIPopupSo = list;
  hud->_popupManager->Initialize();
  engine::Ref<ToastPopup> toast = ui->GetPopup<ToastPopup>();
  ASSERT_TRUE(toast);
  // The value written in the JSON survives both the loading and the cloning.
  EXPECT_EQ(toast->STT, 3);
  EXPECT_TRUE(toast->GetComponent<Zorv::UITransition>()) << "a popup brings its transition";
  EXPECT_EQ(ui->GetAllPopups().size(), 1u) << "the preload starts the list afresh";
}

}  // namespace
