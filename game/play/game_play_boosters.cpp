// GamePlay: the boosters in play: shuffle, sort, VIP slot, the continue and the permanent slot.
#include <algorithm>
#include <map>

#include "engine/core/random.h"
#include "engine/scene/routine_run.h"
#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "game/board/base_car.h"
#include "game/board/guest.h"
#include "game/board/levels_controller.h"
#include "game/board/parking_space.h"
#include "game/play/game_play.h"
#include "game/view/gameplay_ui.h"

namespace {
// With the opening wait, four passes of 0.25 s put the real swap 1.25 s after the start.
constexpr int kFlickerPasses = 4;
constexpr float kFlickerGap = 0.25f;
}  // namespace

// Groups the board's cars by size for SwapColours and starts the flicker. Update ignores taps
// while isShuffle is set.
void GamePlay::ShuffleCar() {
  isShuffle = true;
  shuffleGroups_.clear();
  std::vector<int> sizeOrder;
  std::map<int, size_t> groupOf;
  for (const auto& car : listCarOnArea) {
    // A new size gets the index of the group appended next: sizes 4, 6, 4 give groups of cars {0,
    // 2} and {1}.
    auto [it, added] = groupOf.try_emplace(car->size, shuffleGroups_.size());
    if (added) shuffleGroups_.emplace_back();
    shuffleGroups_[it->second].push_back(car);
  }
  if (shuffleRoutine_) StopRoutine(shuffleRoutine_);
  engine::Routine routine = ShuffleRoutine();
  shuffleRoutine_ = StartRoutine(std::move(routine));
}

engine::Routine GamePlay::ShuffleRoutine() {
  const int n = int(listCarOnArea.size());
  // Each pass recolours m neighbouring cars from a random start, wrapping at the end: 10 cars give
  // 7. A single car gives 0, hence the max below.
  const int m = int(float(n) / 1.4f);
  co_await engine::Wait(kFlickerGap);
  for (int pass = 0; pass < kFlickerPasses; ++pass) {
    const int a = engine::SharedRandom().Range(0, std::max(m, 1));
    for (int j = 0; j < m && n > 0; ++j) {
      if (const auto& car = listCarOnArea[size_t((a + j) % n)]) car->ShuffleColor();
    }
    co_await engine::Wait(kFlickerGap);
  }
  SwapColours();
  isShuffle = false;
  shuffleRoutine_ = 0;
}

// Colours move only between cars of the same size; the middle car of an odd group keeps its own.
void GamePlay::SwapColours() {
  for (auto& group : shuffleGroups_) {
    const int c = int(group.size());
    if (c == 0) continue;
    const int h = c / 2;
    const int e = engine::SharedRandom().Range(0, c);
    for (int k = 1; k <= h; ++k) {
      // Pairs cars half a group apart, so none is swapped twice. With c = 5 and e = 1 the pairs
      // are 2-4 and 3-0, and car 1 is left over.
      const int p = (e + k) % c, q = (p + h) % c;
      const int colorP = group[size_t(p)]->color;
      group[size_t(p)]->ChangeColor(group[size_t(q)]->color);
      group[size_t(q)]->ChangeColor(colorP);
    }
    for (const auto& car : group) car->SetColorDefault();
  }
  shuffleGroups_.clear();
}

// Puts guests for the parked cars' free seats first, then for movable board cars. Parked cars
// count towards numFill: two parked and numFill 3 add one board car.
void GamePlay::SortGuest(int numFill) {
  std::vector<int> seats;
  int taken = 0;
  for (const auto& car : listCarOnPark) {
    // The floor of 0 matters because a negative count would become a huge size_t.
    seats.insert(seats.end(), size_t(std::max(car->GetNumSlotAvailable(), 0)), car->color + 1);
    ++taken;
  }
  for (const auto& car : listCarOnArea) {
    if (taken >= numFill) break;
    if (!car->CheckMove(true)) continue;
    seats.insert(seats.end(), car->posSit.size(), car->color + 1);
    // As in HandleTap, the collider is switched on again when a passed CheckMove is not followed
    // by a drive.
    car->SetEnableCollier(true);
    ++taken;
  }
  std::vector<int> wanted = seats;
  // Pulls the matching guests out and piles up markers in front for the seat colours to overwrite.
  // Queue 1,2,3,2 with seats 2,2 becomes -1,-1,1,3 and then 2,2,1,3; the others keep their order.
  for (size_t i = 0; i < totalGuestColor.size() && !wanted.empty(); ++i) {
    auto match = std::find(wanted.begin(), wanted.end(), totalGuestColor[i]);
    if (match == wanted.end()) continue;
    totalGuestColor.erase(totalGuestColor.begin() + long(i));
    totalGuestColor.insert(totalGuestColor.begin(), -1);  // keeps the walk's index on the next guest
    wanted.erase(match);
  }
  std::copy_n(seats.begin(), std::min(seats.size(), totalGuestColor.size()), totalGuestColor.begin());
  // The visible guests still wear the old order's colours, so they are replaced and not moved.
  for (const auto& guest : listCurrGuest) {
    if (guest) levelCtrl->DespawnObj(*guest);
  }
  listCurrGuest.clear();
  if (totalGuestColor.size() <= size_t(PointSpawnGuest::maxGuest - 1)) {
    for (size_t k = 0; k < totalGuestColor.size(); ++k) {
      engine::Ref<Guest> guest = levelCtrl->SpawnGuest(glm::vec2(pointSpawnGuest->GetPoint(13 - int(k))));
      guest->Init(totalGuestColor[k] - 1);
      listCurrGuest.push_back(guest);
    }
  }
  CheckNextGuest(true, false);
}

// Music is started again because ShowLoss stopped it.
void GamePlay::UnlockAndSort() {
  parkingCtrl->UnLockNextSlot();
  SortGuest(3);
  StartMusic();
}

// Arms the booster: the next car tapped while a slot is free skips CheckMove, and HandleTap clears
// the flag.
void GamePlay::UnlockVipSlot() {
  isShowVip = true;
  parkingCtrl->ShowVip();
  if (auto hud = Main::UI() ? Main::UI()->GetScreen<GameplayUI>() : nullptr) hud->OffVipSlotBtn();
}
