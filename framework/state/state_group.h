// StateGroup: a named set of states with one current state. States are shared: the group and whoever made
// them hold them, and a switch compares them by identity.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/state/state_machine_state.h"

class StateGroup {
 public:
  explicit StateGroup(std::string name) : Name(std::move(name)) {}

  const std::string Name;
  std::vector<std::shared_ptr<IStateMachine>> States;  // informational: switching does not consult it
  std::shared_ptr<IStateMachine> CurrentState;
  std::shared_ptr<IStateMachine> PreviousState;  // the state last moved out

  // Exits the current and the previous state, then enters the new one.
  void SetCurrentState(std::shared_ptr<IStateMachine> newState);
  // Moves the current state out without exiting it.
  void ExitState();
};
