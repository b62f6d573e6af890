/*
 * Plays a timed demo as one coroutine started from Start: heroes are created by name, one is
 * looked up again and attacks, and later that one alone is removed. Each wait hands control back
 * to the engine, so the reference kept across them is tested before it is used.
 */
#include "samples/examples/entity_example.h"

#include <vector>

#include "framework/entity/entity_manager.h"
#include "framework/logging/logg.h"
#include "framework/registry/main.h"

void HeroExample::Attack() { Zorv::Logg::Log("Attackerrrrrrr", Zorv::LogColor::White, 12); }

void EntityDemo::Start() { StartRoutine(Demo()); }

engine::Routine EntityDemo::Demo() {
  for (const char* name : {"Player", "Player1", "Player2", "Player3", "Player4"}) {
    Main::Entity()->Create<HeroExample>(name);
  }
  co_await engine::NextFrame();
  engine::Ref<HeroExample> player = Main::Entity()->Get<HeroExample>("Player");
  co_await engine::Wait(1);
  if (player) player->Attack();
  co_await engine::Wait(3);
  // Walks a copy of the list, so that Remove inside the loop cannot upset the iteration.
  for (const auto& entity : std::vector(Main::Entity()->GetAll())) {
    // The list holds entities, not heroes, so the match is made on the address of the game object
    // they share.
    if (player && entity->gameObject().get() == &player->gameObject()) Main::Entity()->Remove(entity);
  }
}
