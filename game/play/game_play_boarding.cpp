// GamePlay: the queue, boarding, a full car's drive off, winning and losing.
#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/board/base_car.h"
#include "game/board/guest.h"
#include "game/board/levels_controller.h"
#include "game/board/parking_space.h"
#include "game/data/car_data.h"
#include "game/play/game_events.h"
#include "game/play/game_play.h"
#include "game/tracking/game_events_log.h"
#include "game/tracking/tracking.h"
#include "game/tracking/tracking_data.h"
#include "game/view/level_end_popups.h"
#include "game/view/notification_alert.h"
#include "sdk/analytics/analytics_manager.h"

namespace {
// Path point where the head guest stands; the guest k places behind stands at point kHead - k.
constexpr int kHead = PointSpawnGuest::maxGuest - 1;
constexpr float kStartStep = 0.15f;
constexpr int kCoinsPerCar = 6;

void PlaySound(const std::string& id) {
  if (auto sound = Main::Sound()) sound->Play(id, /*loop=*/false);
}
void ShowToast(const std::string& text) { NotificationAlert::Show(text, engine::Color::White(), /*time=*/1); }
template <class T>
void ShowPopup() {
  if (auto ui = Main::UI()) ui->ShowPopup<T>(/*isHidePrevPopup=*/true);
}
}  // namespace

// Fills the visible queue and sends its guests to their places. Entry k of listCurrGuest belongs
// to entry k of totalGuestColor, so both lists must lose their front together.
void GamePlay::CheckNextGuest(bool isSort, bool isStart) {
  // The visible queue is always the first guests of the list; a short level shows all it has.
  const size_t wanted = std::min<size_t>(PointSpawnGuest::maxGuest, totalGuestColor.size());
  while (listCurrGuest.size() < wanted) {
    const int k = int(listCurrGuest.size());
    // After a sort a new guest appears on their own place; otherwise they enter at the spawn point
    // and walk in.
    const glm::vec2 at =
        isSort ? glm::vec2(pointSpawnGuest->GetPoint(kHead - k)) : pointSpawnGuest->posSpawnGuest;
    engine::Ref<Guest> guest = levelCtrl->SpawnGuest(at);
    // The list counts colours from 1 and guests from 0: entry 3 makes a guest of colour 2.
    guest->Init(totalGuestColor[size_t(k)] - 1);
    listCurrGuest.push_back(guest);
  }
  // Nobody visible means totalGuestColor is empty too, so the win is declared as the last guest
  // leaves the queue, before they have sat down.
  if (listCurrGuest.empty()) {
    OnWin();
    return;
  }
  // Followers only close up. At a level start they set off one after another: guest 4 waits 0.6 s.
  for (size_t k = 1; k < listCurrGuest.size(); ++k) {
    Guest& guest = *listCurrGuest[k];
    const glm::vec3 place = pointSpawnGuest->GetPoint(kHead - int(k));
    guest.MoveToTarget(pointSpawnGuest->GetPathMove(guest.transform().position(), place),
                       isStart ? float(k) * kStartStep : 0.0f, {});
  }
  // The head is moved separately because only their arrival carries the boarding on, through
  // OnHeadArrived.
  Guest& head = *listCurrGuest.front();
  head.MoveToTarget(
      pointSpawnGuest->GetPathMove(head.transform().position(), pointSpawnGuest->GetPoint(kHead)), 0,
      engine::Delegate<void()>(this, &GamePlay::OnHeadArrived));
}

void GamePlay::OnHeadArrived() {
  if (listCurrGuest.empty()) return;
  colorBoard->color = CarData::Instance()->GetBoardColor(listCurrGuest.front()->color);
  FillGuest();
}

// Cars join listCarOnPark as they arrive, so the first match is the one parked longest; null means
// no free seat of that colour.
engine::Ref<BaseCar> GamePlay::FindSeatFor(const Guest& guest) const {
  for (const auto& car : listCarOnPark) {
    if (car->color == guest.color && !car->CheckAllPosSit()) return car;
  }
  return nullptr;
}

// Seats the head guest in the earliest parked car of their colour.
void GamePlay::FillGuest() {
  if (listCurrGuest.empty()) return;
  engine::Ref<BaseCar> car = FindSeatFor(*listCurrGuest.front());
  // Tells an arriving car whether the chain of boardings still runs; when false, the arrival calls
  // FillGuest to restart it.
  isFilling = bool(car);
  if (car) {
    Board(*car);
  } else if (countCarMove == 0) {
    // The lot is judged only with no car under way, since one still coming may bring the needed
    // colour.
    CheckParkingFull();
  }
}

void GamePlay::Board(BaseCar& car) {
  engine::Ref<Guest> head = listCurrGuest.front();
  // This call takes the seat: FindSeatFor returned a car with room, so CheckAllPosSit can turn
  // true only after it.
  const glm::vec2 seat = car.GetPosSit(*head);
  // Only the guest who takes the last seat sends the car off, however close the boardings come.
  const bool takesLastSeat = car.CheckAllPosSit();
  // Raised here and not in SendOff, so the level does not count as stuck while the last guest
  // still walks to the car. The end of MoveFinish lowers it.
  if (takesLastSeat) ++countCarMove;
  const engine::Ref<BaseCar> ref(&car);
  head->MoveToCar(car.transform(), glm::vec3(seat, 0),
                  engine::Delegate<void()>::Bind(car, [this, ref, takesLastSeat] {
                    if (takesLastSeat && ref) SendOff(*ref);
                  }));
  // Both lists drop the head before CheckNextGuest, which spawns by index and moves the next guest
  // up.
  listCurrGuest.erase(listCurrGuest.begin());
  totalGuestColor.erase(totalGuestColor.begin());
  CheckNextGuest(false, false);
  guestCount->UpdateCount(int(totalGuestColor.size()));
}

void GamePlay::SendOff(BaseCar& car) {
  levelCtrl->SpawnCoinFx(glm::vec2(car.transform().position()));
  PlaySound("car_full_move");
  AddCoinGameEvent coins;
  coins.Coin = kCoinsPerCar;
  Main::EventBus()->Publish(coins);
  const engine::Ref<BaseCar> ref(&car);
  // Read before the drive starts, so the callback has the slot to give back whatever the car holds
  // by then.
  const engine::Ref<ParkingSpace> slot = car.GetPark();
  // Until the drive ends the full car stays in listCarOnPark, where FindSeatFor passes over it,
  // and its slot is not handed back.
  car.MoveFinish(engine::Delegate<void()>::Bind(*this, [this, ref, slot] {
    std::erase(listCarOnPark, ref);
    if (slot) parkingCtrl->AddPark(*slot);
    --countCarMove;
  }));
}

// One free slot gives a warning, none starts the delayed loss, and two or more do nothing.
void GamePlay::CheckParkingFull() {
  const int free = parkingCtrl->GetParkAvailable();
  if (free == 1) ShowToast("There's only one space left");
  if (free != 0) return;
  ShowToast("The parking space is full");
  OnContinue();
}

// Whether the head guest can go nowhere: no seat, no car on its way, no free slot.
bool GamePlay::IsStuck() const {
  // The empty test also protects the front() below.
  if (isWon_ || listCurrGuest.empty() || countCarMove > 0 || parkingCtrl->GetParkAvailable() > 0)
    return false;
  return !FindSeatFor(*listCurrGuest.front());
}

void GamePlay::OnWin() {
  if (isWon_) return;  // a level is won once
  isWon_ = true;
  lossPending_.Kill();
  // The counter moves on at once, so the finished level is kept for ShowWin: winning level 7
  // stores 8 and leaves lvWin_ at 7.
  lvWin_ = LevelTotal();
  SetLevelTotal(lvWin_ + 1);
  // Saved before the delay, so quitting ahead of the popup does not lose the win.
  engine::Prefs::Current().Save();
  winCall_ =
      engine::tween::DelayedCall(1, engine::Delegate<void()>(this, &GamePlay::ShowWin)).SetUpdate(true);
}

void GamePlay::ShowWin() {
  StopMusic();
  PlaySound("ui_popup_win");
  Main::EventBus()->Publish(UpdateRankingEvent{});
  HideTut();
  const std::string total = fmt::format("{}", GetLevelPlay(lvWin_));
  const std::string duration = Tracking::TimePlay(), unlocks = fmt::format("{}", Tracking::NumUnlock);
  const std::string level = Tracking::FormatLevel(lvWin_);
  LogGameEvent(TrackingData::GamePlay::LevelWin, {{"level_id", level},
                                                  {"duration", duration},
                                                  {"booster_use", Tracking::Booster},
                                                  {"num_unlock", unlocks},
                                                  {"total_num", total}});
  LogGameEvent(TrackingData::GamePlay::LevelEnd, {{"level_id", level},
                                                  {"status", "win"},
                                                  {"duration", duration},
                                                  {"booster_use", Tracking::Booster},
                                                  {"num_unlock", unlocks},
                                                  {"total_num", total}});
  // The property holds the level to play next, while both events above carry the one just won.
  Nerav::AnalyticsManager::SetUserProperty(std::string(TrackingData::Property::Level),
                                           fmt::format("{}", lvWin_ + 1));
  // The last car pays when its guest sits down, after the win was saved: what the popup shows is on disk.
  engine::Prefs::Current().Save();
  ShowPopup<WinPopup>();
}

void GamePlay::OnContinue() {
  if (lossPending_.IsActive() || isWon_) return;  // one pending loss opens one popup
  lossPending_ =
      engine::tween::DelayedCall(1, engine::Delegate<void()>(this, &GamePlay::ShowLoss)).SetUpdate(true);
}

// Runs a second after OnContinue, so the board is judged afresh and not as it was then.
void GamePlay::ShowLoss() {
  if (!IsStuck()) return;  // a booster has rescued the level meanwhile
  StopMusic();
  // In this case the level ends without the offer to continue, and no continue event is logged.
  if (parkingCtrl->CheckFullAllSlot()) {
    ShowPopup<LosePopup>();
    return;
  }
  PlaySound("ui_popup_lose");
  LogGameEvent(TrackingData::GamePlay::ClickContinueShow, {{"level_id", CurrentLevelId()}});
  ShowPopup<ContinuePopup>();
}
