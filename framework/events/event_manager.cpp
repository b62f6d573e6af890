/*
 * Keeps one process-wide table from event id to a list of callback slots held by pointer. The
 * first subscription under an id creates its entry; notifying, unsubscribing and counting only
 * look it up. An entry stays, even with no callbacks left, until Reset clears the table.
 */
#include "framework/events/event_manager.h"

#include <map>
#include <memory>

namespace Zorv {
namespace {

using Slots = CallbackSlots<engine::Object*, IGameEvent*>;

// Each id's slots live behind a pointer so that a callback may subscribe a new id during a notify.
std::map<std::string, std::unique_ptr<Slots>, std::less<>>& Subscribers() {
  // Built on first use, so code that runs during static initialisation can already subscribe.
  static std::map<std::string, std::unique_ptr<Slots>, std::less<>> subscribers;
  return subscribers;
}

Slots* Find(std::string_view eventID) {
  // The std::less<> comparator lets the view be looked up without building a string.
  auto it = Subscribers().find(eventID);
  return it == Subscribers().end() ? nullptr : it->second.get();
}

}  // namespace

void EventManager::Subscribe(std::string_view eventID, Callback callback) {
  std::unique_ptr<Slots>& slots = Subscribers()[std::string(eventID)];
  if (!slots) slots = std::make_unique<Slots>();
  slots->Append(std::move(callback));
}

void EventManager::Unsubscribe(std::string_view eventID, const Callback& callback) {
  Slots* slots = Find(eventID);
  if (!slots) return;
  const size_t at = slots->FindLast(callback);
  // An index equal to size() means the callback was not found.
  if (at == slots->size()) return;
  slots->Empty(at);
  slots->CompactUnlessDispatching();
}

void EventManager::Notify(std::string_view eventID, engine::Object* sender, IGameEvent* gameEvent) {
  if (Slots* slots = Find(eventID)) slots->Dispatch(sender, gameEvent);
}

size_t EventManager::Count(std::string_view eventID) {
  const Slots* slots = Find(eventID);
  return slots ? slots->LiveCount() : 0;
}

void EventManager::Reset() { Subscribers().clear(); }

}  // namespace Zorv
