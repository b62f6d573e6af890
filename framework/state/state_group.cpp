/*
 * Changes a group's state: SetCurrentState calls Exit on the outgoing states before Enter on the
 * new one, whereas ExitState only parks the current state in PreviousState and leaves the group
 * with none.
 */
#include "framework/state/state_group.h"

#include <typeinfo>

#include "framework/logging/logg.h"
#include "framework/registry/type_names.h"

using Zorv::ExLog::Color;

std::string IStateMachine::ToString() const { return Zorv::SimpleTypeName(typeid(*this)); }

void StateGroup::SetCurrentState(std::shared_ptr<IStateMachine> newState) {
  if (!newState) {
    Zorv::Logg::LogError("StateGroup " + Name + " was given no state.");
    return;
  }
  if (CurrentState) CurrentState->Exit();
  if (PreviousState) PreviousState->Exit();
  // Assigned before Enter, so code that Enter runs already sees the new state as current.
  CurrentState = std::move(newState);
  CurrentState->Enter();
  Zorv::Logg::Log("StateGroup: " + Color(Name, Zorv::LogColor::Yellow) +
                  " CurrentState: " + Color(CurrentState->StateName(), Zorv::LogColor::Orange));
}

void StateGroup::ExitState() {
  PreviousState = CurrentState;
  CurrentState = nullptr;
}
