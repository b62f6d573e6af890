// EventManager: a process-wide map from an event id to the callbacks subscribed under it, each called with
// the sender and the event. One callback may be subscribed several times; Unsubscribe takes away its latest
// subscription. Callbacks whose target is destroyed are skipped. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "framework/events/callback_slots.h"

namespace Zorv {

class IGameEvent {
 public:
  virtual ~IGameEvent() = default;
};

class EventManager {
 public:
  using Callback = engine::Delegate<void(engine::Object*, IGameEvent*)>;

  static void Subscribe(std::string_view eventID, Callback callback);
  static void Unsubscribe(std::string_view eventID, const Callback& callback);
  static void Notify(std::string_view eventID, engine::Object* sender, IGameEvent* gameEvent);
  // Number of subscriptions under the id.
  static size_t Count(std::string_view eventID);
  // Forgets every id (a fresh start, as at launch).
  static void Reset();
};

}  // namespace Zorv
