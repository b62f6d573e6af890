// StateMachine: the framework's state service. It runs any number of named state groups side by side, ticks
// the current state of every group once per frame and once per physics step, and switches a group's state
// in a fixed order: exit the old state, then enter the new one.
//
//   Main::State()->CreateGroup("Bot");
//   Main::State()->InitState("Bot", idle);
//   Main::State()->SwitchState("Bot", attack);
//
// A switch asked for while another switch runs (from an Exit or Enter) is ignored. Groups may be created and
// removed from inside a state's own steps: a walk ticks the groups it began with that still exist.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/registry/game_framework_component.h"
#include "framework/state/state_group.h"

class StateMachine : public GameFrameworkComponent {
 public:
  using State = std::shared_ptr<IStateMachine>;

  // The current state of the group last initialised or switched, or none.
  State CurrentState() const;
  // The state last moved out of its group through the machine, by a switch or by ExitState, and its group;
  // none after InitState or FinalizeState.
  State PreviousState() const { return previousState_; }
  std::shared_ptr<StateGroup> currentGroup() const { return currentGroup_; }
  std::shared_ptr<StateGroup> previousGroup() const { return previousGroup_; }
  bool isTransition() const { return isTransition_; }

  void SetPause(bool isPause) { pause_ = isPause; }
  bool paused() const { return pause_; }

  std::string CreateGroup(const std::string& groupName);
  void AddStateToGroup(const std::string& groupName, State state);
  void AddListStateToGroup(const std::string& groupName, const std::vector<State>& states);

  // Starts the group with the state; an earlier current state is replaced without its Exit.
  void InitState(const std::string& groupName, const State& newState);
  // Exits the group's state, then enters the new one; the group becomes the current group once the new state
  // has entered. The group's PreviousState stays as ExitState left it: it holds a state that was moved out
  // without its Exit, which SetCurrentState still owes.
  void SwitchState(const std::string& groupName, const State& newState);
  // Moves the group's state out without exiting it; the group is no longer ticked.
  void ExitState(const std::string& groupName);
  // Exits the group's state and forgets the current and previous group.
  void FinalizeState(const std::string& groupName);

  std::shared_ptr<StateGroup> GetGroup(const std::string& groupName) const;
  std::vector<std::shared_ptr<StateGroup>> GetGroups() const;
  void RemoveGroup(const std::string& groupName);
  // Removes the whole group, as RemoveGroup does.
  void RemoveStateFromGroup(const std::string& groupName);

  void Update() override;
  void FixedUpdate() override;

 private:
  StateGroup* Find(const std::string& groupName, bool logMissing = true) const;
  // A missing state is refused with an error line; nothing changes.
  static bool Given(const std::string& groupName, const State& state);
  void TickGroups(void (IStateMachine::*step)());
  static void LogState(const IStateMachine& state);
  void Remember(std::shared_ptr<StateGroup> group, State state);
  void Forget();

  std::map<std::string, std::shared_ptr<StateGroup>> stateGroups_;
  std::shared_ptr<StateGroup> currentGroup_;
  std::shared_ptr<StateGroup> previousGroup_;
  State previousState_;
  bool isTransition_ = false;
  bool pause_ = false;
};
