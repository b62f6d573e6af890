// (Header only: the test executable takes only *_test.cpp files.)
// What a player could tap now, as screen points: every button that is active and interactable and that a
// tap on its middle would reach (nothing in front of it takes the tap), and every car on the board or a belt
// that takes taps where nothing of the UI lies over it.
#pragma once

#include <vector>

#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/board/base_car.h"
#include "game/play/game_play.h"

namespace monkey {

struct Target {
  glm::vec2 screen{0};
  engine::Ref<engine::Button> button;  // null for a car
  engine::Ref<BaseCar> car;            // null for a button
};

inline bool OnScreen(glm::vec2 p, glm::ivec2 screen) {
  return p.x >= 0 && p.y >= 0 && p.x < float(screen.x) && p.y < float(screen.y);
}

inline std::vector<Target> ReachableButtons(glm::ivec2 screen) {
  std::vector<engine::Ref<engine::Button>> buttons;
  engine::World::Current().FindObjectsByType<engine::Button>(buttons);
  std::vector<Target> out;
  for (const auto& button : buttons) {
    if (!button->interactable) continue;
    auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform());
    if (!rect) continue;
    const glm::vec3 centre = rect->TransformPoint(glm::vec3(rect->rect().center(), 0));
    const glm::vec2 point = engine::RectTransformUtility::WorldToScreenPoint(nullptr, centre);
    if (!OnScreen(point, screen)) continue;
    engine::GameObject* owner = nullptr;
    engine::FindHandler<engine::IPointerClickHandler>(engine::EventSystem::Raycast(point), &owner);
    if (owner == &button->gameObject()) out.push_back({point, button, nullptr});
  }
  return out;
}

inline std::vector<Target> TappableCars(GamePlay& game, glm::ivec2 screen) {
  std::vector<Target> out;
  if (game.isShuffle) return out;
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) return out;
  std::vector<engine::Ref<BaseCar>> cars;
  engine::World::Current().FindObjectsByType<BaseCar>(cars);
  for (const auto& car : cars) {
    if (car->hasLeft() || !car->colliderTouch || !car->colliderTouch->enabled()) continue;
    const glm::vec2 point = glm::vec2(camera->WorldToScreenPoint(car->transform().position()));
    if (!OnScreen(point, screen) || engine::EventSystem::Raycast(point)) continue;
    out.push_back({point, nullptr, car});
  }
  return out;
}

}  // namespace monkey
