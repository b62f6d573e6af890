// (Header only: the test executable takes only *_test.cpp files.)
// What a player could tap now, as screen points: buttons that are active and interactable and that a tap on
// their middle would reach (nothing in front of them takes the tap), and cars on the board or a belt that
// take taps where nothing of the UI lies over them. A cast through the UI walks the whole scene, so the
// candidates are listed without one and each is cast only when it is about to be used.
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

// Active, interactable buttons whose middle is on the screen, whether or not something covers them.
inline std::vector<Target> CandidateButtons(glm::ivec2 screen) {
  std::vector<engine::Ref<engine::Button>> buttons;
  engine::World::Current().FindObjectsByType<engine::Button>(buttons);
  std::vector<Target> out;
  for (const auto& button : buttons) {
    if (!button->interactable) continue;
    auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform());
    if (!rect) continue;
    const glm::vec3 centre = rect->TransformPoint(glm::vec3(rect->rect().center(), 0));
    const glm::vec2 point = engine::RectTransformUtility::WorldToScreenPoint(nullptr, centre);
    if (OnScreen(point, screen)) out.push_back({point, button, nullptr});
  }
  return out;
}

// Cars that take taps, with their middle on the screen, whether or not the UI covers them.
inline std::vector<Target> CandidateCars(GamePlay& game, glm::ivec2 screen) {
  std::vector<Target> out;
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  if (game.isShuffle || !camera) return out;
  std::vector<engine::Ref<BaseCar>> cars;
  engine::World::Current().FindObjectsByType<BaseCar>(cars);
  for (const auto& car : cars) {
    if (car->hasLeft() || !car->colliderTouch || !car->colliderTouch->enabled()) continue;
    const glm::vec2 point = glm::vec2(camera->WorldToScreenPoint(car->transform().position()));
    if (OnScreen(point, screen)) out.push_back({point, nullptr, car});
  }
  return out;
}

// Whether a tap at the target's point reaches it: its own button, or the board for a car.
inline bool Reachable(const Target& target) {
  engine::GameObject* hit = engine::EventSystem::Raycast(target.screen);
  if (target.car) return hit == nullptr;
  engine::GameObject* owner = nullptr;
  engine::FindHandler<engine::IPointerClickHandler>(hit, &owner);
  return target.button && owner == &target.button->gameObject();
}

}  // namespace monkey
