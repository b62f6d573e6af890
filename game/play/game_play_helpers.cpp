// GamePlay: the first level's hand pointer and the emoji timer.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "game/board/base_car.h"
#include "game/board/guest.h"
#include "game/board/levels_controller.h"
#include "game/play/game_play.h"

void BaseTutorial::Show() { gameObject().SetActive(true); }
void BaseTutorial::Hide() { gameObject().SetActive(false); }

// Makes the pointer on first use and keeps it for later levels; null when levelCtrl has no
// Tutorial to copy.
engine::Ref<BaseTutorial> GamePlay::_tutorial() {
  if (!tutorial_ && levelCtrl && levelCtrl->Tutorial) {
    engine::Ref<engine::GameObject> pointer = engine::Instantiate(*levelCtrl->Tutorial, &transform());
    tutorial_ = pointer->GetComponent<BaseTutorial>();
    if (!tutorial_) tutorial_ = pointer->AddComponent<BaseTutorial>();
  }
  return tutorial_;
}

void GamePlay::ShowTut(int carColor) {
  if (CurrentLevel() != 1) return;
  engine::Ref<BaseTutorial> pointer = _tutorial();
  if (!pointer) return;
  // Shown before the position is asked for, because GetPosCar hides the pointer again when it
  // finds no car. The other order would leave it visible at the origin.
  pointer->Show();
  const glm::vec2 at = GetPosCar(carColor);
  pointer->transform().SetPosition({at.x, at.y, 0});
}

void GamePlay::HideTut() {
  if (tutorial_) tutorial_->Hide();
}

// Points at the car for the first guest whose colour has not been picked yet. Picked colours add
// up until StartGame clears them: with 0 picked, a queue of 0,0,2 leads to a car of colour 2.
glm::vec2 GamePlay::GetPosCar(int carColor) {
  if (!listCarOnArea.empty() && !listCurrGuest.empty()) {
    if (carColor != -1) pickColor.push_back(carColor);
    const auto guest =
        std::find_if(listCurrGuest.begin(), listCurrGuest.end(), [&](const engine::Ref<Guest>& g) {
          return std::find(pickColor.begin(), pickColor.end(), g->color) == pickColor.end();
        });
    if (guest != listCurrGuest.end()) {
      const int wanted = (*guest)->color;
      const auto car = std::find_if(listCarOnArea.begin(), listCarOnArea.end(),
                                    [&](const engine::Ref<BaseCar>& c) { return c->color == wanted; });
      if (car != listCarOnArea.end()) return {(*car)->transform().position()};
    }
  }
  HideTut();
  return glm::vec2(0);
}

// Runs from the slow update timer. Range(0, 2) yields 0 or 1, so a seated guest and a queuing one
// are equally likely; if the chosen side is empty, nothing appears this time.
void GamePlay::CheckSpawnEmoji() {
  auto& random = engine::SharedRandom();
  if (random.Range(0, 2) == 1) {
    if (listCarOnPark.empty()) return;
    const auto& car = listCarOnPark[size_t(random.Range(0, int(listCarOnPark.size())))];
    if (!car || car->listGuest.empty()) return;
    const auto& guest = car->listGuest[size_t(random.Range(0, int(car->listGuest.size())))];
    if (guest) emojiCtrl->SpawnEmoji(false, guest->transform().position() + glm::vec3(0, 0.7f, 0));
    return;
  }
  if (listCurrGuest.empty()) return;
  const auto& guest = listCurrGuest[size_t(random.Range(0, int(listCurrGuest.size())))];
  if (guest) emojiCtrl->SpawnEmoji(true, guest->transform().position() + glm::vec3(0, 1.5f, 0));
}
