// Events the board publishes on the event bus.
#pragma once

#include "engine/core/ref.h"
#include "framework/events/event_bus.h"

namespace engine {
class Transform;
}

// Coins earned (or spent, when negative); the HUD's counter adds them to the balance.
struct AddCoinGameEvent : GameEvent {
  int Coin = 0;
  bool AddCoinEffect = false;
  engine::Ref<engine::Transform> PointSpawm;
};

// A level was won: the race moves on.
struct UpdateRankingEvent : GameEvent {};
