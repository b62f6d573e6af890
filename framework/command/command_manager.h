// CommandManager: named undo histories. Create executes a command and pushes it on the stack of its history
// name; Undo pops the newest command of a name and reverts it. There is no redo: an undone command is gone.
//
//   Main::Command()->Create("playermove", std::make_shared<MoveCommand>(player, step));
//   Main::Command()->Undo("playermove");
#pragma once

#include <map>
#include <memory>
#include <stack>
#include <string>

#include "engine/scene/component.h"
#include "framework/registry/game_framework_component.h"

namespace Zorv {

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute() = 0;
  virtual void Undo() = 0;
};

class CommandManager : public GameFrameworkComponent {
 public:
  // A command whose Execute throws is not pushed; the error reaches the caller. A missing command is ignored.
  void Create(const std::string& commandName, std::shared_ptr<ICommand> command);
  void Undo(const std::string& commandName);

  // Commands waiting to be undone under the name; 0 for a name never used.
  size_t HistorySize(const std::string& commandName) const;
  bool HasHistory(const std::string& commandName) const { return _commandHistory.contains(commandName); }

 private:
  std::map<std::string, std::stack<std::shared_ptr<ICommand>>> _commandHistory;
};

}  // namespace Zorv
