/*
 * Shows the same exchange through two services: a key press sends a score of 1, and the handler of
 * the same component adds it to a running total and logs it. Each component registers in Start and
 * unregisters in OnDestroy with the same object and method.
 */
#include "samples/examples/event_examples.h"

#include "engine/core/log.h"
#include "engine/ui/input.h"
#include "framework/events/observer.h"
#include "framework/registry/main.h"

namespace {
constexpr const char* kTopic = "UpdateScore";
}

void EventBusExample::Start() { Main::EventBus()->Subscribe(this, &EventBusExample::OnScore); }

void EventBusExample::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Num1)) Main::EventBus()->Publish(ScoreGameEventExample(1));
}

void EventBusExample::OnDestroy() {
  // The service may already be gone at teardown, so it is tested before use.
  if (auto bus = Main::EventBus()) bus->Unsubscribe(this, &EventBusExample::OnScore);
}

void EventBusExample::OnScore(ScoreGameEventExample& event) {
  score += event.Score;
  engine::log::Info("Score Updated! ->  " + std::to_string(score));
}

void ObserverExample::Start() { Main::Observer()->Add(kTopic, this, &ObserverExample::OnScore); }

void ObserverExample::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Num0)) Main::Observer()->Notify(kTopic, 1);
}

void ObserverExample::OnDestroy() {
  if (auto observer = Main::Observer()) observer->Remove(kTopic, this, &ObserverExample::OnScore);
}

void ObserverExample::OnScore(const std::any& data) {
  // The pointer form of any_cast gives null instead of throwing when the payload is not exactly an
  // int: a float 1.0f would leave the score as it was, though the line is still logged.
  if (const int* value = std::any_cast<int>(&data)) score += *value;
  engine::log::Info("Score Updated! ->  " + std::to_string(score));
}
