// The state machine: named groups of states, each group in one state at a time.
//
//   Main::State()->CreateGroup("BotStateExample");
//   Main::State()->AddListStateToGroup("BotStateExample", {idle, attack, die});
//   Main::State()->InitState("BotStateExample", std::make_shared<BotIdleStateExample>());
//   Main::State()->SwitchState("BotStateExample", std::make_shared<BotAttackStateExample>());
#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "framework/state/state_machine_state.h"

// A state that only has its name: the state service logs each switch.
class QuietStateExample : public IStateMachine {
 public:
  void Enter() override {}
  void Tick() override {}
  void FixedTick() override {}
  void Exit() override {}
};

// A class name cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SAMPLE_STATE(Name)                                   \
  class Name : public QuietStateExample {                    \
   public:                                                   \
    std::string StateName() const override { return #Name; } \
  };
// NOLINTEND(bugprone-macro-parentheses)
SAMPLE_STATE(BotIdleStateExample)
SAMPLE_STATE(BotAttackStateExample)
SAMPLE_STATE(BotDieStateExample)
SAMPLE_STATE(MenuStateExample)
SAMPLE_STATE(IngameStateExample)
SAMPLE_STATE(PauseStateExample)
#undef SAMPLE_STATE

// Keys Z (attack) and X (die).
class BotStateExample : public engine::Component {
 public:
  void Start() override;
  void Update() override;
};

// Keys A (pause), S (in game), D (menu) and E (remove the group "FollowGame").
class FlowgameExample : public engine::Component {
 public:
  std::string groupName = "FollowGame";
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Describe(engine::Fields& f) override { f("groupName", groupName); }
};
