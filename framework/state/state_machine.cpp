/*
 * Runs named state groups, each with at most one current state, and remembers which group was
 * entered last and which state was left last. InitState starts a group, SwitchState moves it from
 * one state to another, and ExitState and FinalizeState leave it empty. Update and FixedUpdate
 * tick the current state of each group. One transition flag covers the whole machine: while a
 * switch runs, further switches and ticks in any group are ignored.
 */
#include "framework/state/state_machine.h"

#include <fmt/format.h>

#include "framework/logging/logg.h"

using Zorv::Logg;

namespace {
// Clears the transition flag however the switch ends, so that a state that throws from Exit or Enter does
// not leave the machine refusing every later switch.
struct TransitionScope {
  bool& flag;
  explicit TransitionScope(bool& f) : flag(f) { flag = true; }
  ~TransitionScope() { flag = false; }
};
}  // namespace

// Reports the state of the group last entered through InitState or SwitchState, or null when there
// is no such group.
StateMachine::State StateMachine::CurrentState() const {
  return currentGroup_ ? currentGroup_->CurrentState : nullptr;
}

StateGroup* StateMachine::Find(const std::string& groupName, bool logMissing) const {
  auto it = stateGroups_.find(groupName);
  if (it != stateGroups_.end()) return it->second.get();
  if (logMissing) Logg::LogError("State group '" + groupName + "' not found.");
  return nullptr;
}

void StateMachine::LogState(const IStateMachine& state) { Logg::Log(state.ToString()); }

std::string StateMachine::CreateGroup(const std::string& groupName) {
  if (stateGroups_.contains(groupName)) {
    Logg::LogWarning("State group '" + groupName + "' already exists.");
    return groupName;
  }
  stateGroups_.emplace(groupName, std::make_shared<StateGroup>(groupName));
  Logg::Log("Created state group '" + groupName + "'.");
  return groupName;
}

void StateMachine::AddStateToGroup(const std::string& groupName, State state) {
  StateGroup* group = Find(groupName);
  if (!group) return;
  // Logged before the push, because the move on the next line leaves state empty.
  Logg::Log(fmt::format("Added state to group '{}': {}", groupName, state ? state->ToString() : "null"));
  group->States.push_back(std::move(state));
}

void StateMachine::AddListStateToGroup(const std::string& groupName, const std::vector<State>& states) {
  StateGroup* group = Find(groupName);
  if (!group) return;
  group->States.insert(group->States.end(), states.begin(), states.end());
  Logg::Log(fmt::format("Added list state to group '{}': {}", groupName, states.size()));
}

bool StateMachine::Given(const std::string& groupName, const State& state) {
  if (!state) Logg::LogError("State group '" + groupName + "' was given no state.");
  return bool(state);
}

// Enters the state without calling Exit on one the group may already hold, and clears the
// remembered previous state.
void StateMachine::InitState(const std::string& groupName, const State& newState) {
  if (!Find(groupName) || !Given(groupName, newState)) return;
  // This shared copy keeps the group alive even if Enter removes it from the map; Find has already
  // shown that the name exists.
  std::shared_ptr<StateGroup> group = stateGroups_.at(groupName);
  group->CurrentState = newState;
  currentGroup_ = group;
  Forget();
  newState->Enter();
  LogState(*newState);
}

void StateMachine::SwitchState(const std::string& groupName, const State& newState) {
  if (!Find(groupName) || !Given(groupName, newState)) return;
  std::shared_ptr<StateGroup> group = stateGroups_.at(groupName);
  // Switching to the current state runs neither Exit nor Enter. A switch requested from inside
  // Exit or Enter is dropped without a log line, not deferred.
  if (newState == group->CurrentState || isTransition_) return;
  {
    TransitionScope transition(isTransition_);
    State old = group->CurrentState;
    // Going from A to B, A is still current while its Exit runs, so a throw there leaves the group
    // on A. B is already current when its Enter runs, so a throw there leaves the group on B.
    if (old) old->Exit();
    group->CurrentState = newState;
    Remember(group, std::move(old));
    newState->Enter();
    // Set only after Enter returns, so during Enter the machine's CurrentState still reports from
    // the group that was entered before.
    currentGroup_ = group;
  }
  LogState(*newState);
}

void StateMachine::ExitState(const std::string& groupName) {
  if (!Find(groupName)) return;
  std::shared_ptr<StateGroup> group = stateGroups_.at(groupName);
  // Must come before the group's ExitState, which clears CurrentState.
  Remember(group, group->CurrentState);
  group->ExitState();
}

void StateMachine::Remember(std::shared_ptr<StateGroup> group, State state) {
  previousGroup_ = std::move(group);
  previousState_ = std::move(state);
}

void StateMachine::Forget() {
  previousGroup_ = nullptr;
  previousState_ = nullptr;
}

void StateMachine::FinalizeState(const std::string& groupName) {
  StateGroup* group = Find(groupName);
  if (!group) return;
  // The local copy keeps the state alive after the group lets go of it. Exit runs last, so a state
  // that queries the machine from Exit finds no current state.
  State current = group->CurrentState;
  group->CurrentState = nullptr;
  currentGroup_ = nullptr;
  Forget();
  if (current) current->Exit();
}

std::shared_ptr<StateGroup> StateMachine::GetGroup(const std::string& groupName) const {
  auto it = stateGroups_.find(groupName);
  return it == stateGroups_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<StateGroup>> StateMachine::GetGroups() const {
  std::vector<std::shared_ptr<StateGroup>> groups;
  for (const auto& [name, group] : stateGroups_) groups.push_back(group);
  return groups;
}

void StateMachine::RemoveGroup(const std::string& groupName) {
  // Erasing calls no Exit on the group's current state. The group object itself survives for as
  // long as currentGroup_, previousGroup_ or a caller still shares it.
  if (stateGroups_.erase(groupName) == 0) {
    Logg::LogError("Group '" + groupName + "' not found.");
    return;
  }
  Logg::Log("Removed group '" + groupName + "'.");
}

void StateMachine::RemoveStateFromGroup(const std::string& groupName) {
  if (stateGroups_.erase(groupName) == 0) {
    Logg::LogError("State group '" + groupName + "' not found.");
    return;
  }
  Logg::Log("Removed state group '" + groupName + "'.");
}

void StateMachine::TickGroups(void (IStateMachine::*step)()) {
  if (isTransition_ || pause_) return;
  // Walk a snapshot: a state may create or remove groups from its own tick.
  for (const std::shared_ptr<StateGroup>& group : GetGroups()) {
    // Compared by identity as well as by name: a group removed and recreated under the same name
    // during the walk is a different object, and waits for the next walk like any other new group.
    auto it = stateGroups_.find(group->Name);
    if (it == stateGroups_.end() || it->second != group) continue;  // removed during this walk
    State current = group->CurrentState;                            // kept alive while it ticks
    if (current) ((*current).*step)();
  }
}

void StateMachine::Update() { TickGroups(&IStateMachine::Tick); }
void StateMachine::FixedUpdate() { TickGroups(&IStateMachine::FixedTick); }
