// IStateMachine: one state of a state group. The machine enters it, ticks it every frame and physics step
// while it is current, and exits it when the group switches away.
#pragma once

#include <string>

class IStateMachine {
 public:
  virtual ~IStateMachine() = default;
  virtual std::string StateName() const = 0;
  virtual void Enter() = 0;
  virtual void Tick() = 0;
  virtual void FixedTick() = 0;
  virtual void Exit() = 0;
  // The text the machine logs for this state; by default the state's type name.
  virtual std::string ToString() const;
};
