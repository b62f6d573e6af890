// Two ways to tell others that something happened: typed events on the event bus, and topics of the
// observer named by text.
//
//   Main::EventBus()->Subscribe(this, &EventBusExample::OnScore);
//   Main::EventBus()->Publish(ScoreGameEventExample(1)); Main::Observer()->Add("UpdateScore", this,
//   &ObserverExample::OnScore);   Main::Observer()->Notify("UpdateScore", 1);
#pragma once

#include <any>

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "framework/events/event_bus.h"

class ScoreGameEventExample : public GameEvent {
 public:
  explicit ScoreGameEventExample(int score) : Score(score) {}
  int Score;
};

// Key 1 publishes a score of 1.
class EventBusExample : public engine::Component {
 public:
  int score = 0;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Describe(engine::Fields& f) override { f("score", score); }

 private:
  void OnScore(ScoreGameEventExample& event);
};

// Key 0 notifies the topic "UpdateScore" with 1.
class ObserverExample : public engine::Component {
 public:
  int score = 0;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Describe(engine::Fields& f) override { f("score", score); }

 private:
  void OnScore(const std::any& data);
};
