// Entities: named scene objects made and found through the entity service.
//
//   Main::Entity()->Create<HeroExample>("Player");   // five of them, then
//   Main::Entity()->Get<HeroExample>("Player")->Attack();
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class HeroExample : public engine::Component {
 public:
  void Attack();
};

// Runs by itself: makes five heroes, attacks with "Player" after a second, removes it three seconds later.
class EntityDemo : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine Demo();
};
