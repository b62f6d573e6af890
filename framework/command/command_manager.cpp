/*
 * Runs commands and keeps them on one stack per name, so undoing under one name leaves the others
 * alone.
 */
#include "framework/command/command_manager.h"

namespace Zorv {

void CommandManager::Create(const std::string& commandName, std::shared_ptr<ICommand> command) {
  if (!command) return;  // nothing to execute, nothing to undo later
  // Makes the entry before Execute runs, so HasHistory is true from here on, even with an empty
  // stack.
  auto& stack = _commandHistory[commandName];
  command->Execute();
  stack.push(std::move(command));
}

void CommandManager::Undo(const std::string& commandName) {
  auto it = _commandHistory.find(commandName);
  if (it == _commandHistory.end() || it->second.empty()) return;
  std::shared_ptr<ICommand> command = std::move(it->second.top());
  // Popped before it is undone, so a command whose Undo throws is not kept.
  it->second.pop();
  command->Undo();
}

size_t CommandManager::HistorySize(const std::string& commandName) const {
  auto it = _commandHistory.find(commandName);
  return it == _commandHistory.end() ? 0 : it->second.size();
}

}  // namespace Zorv
