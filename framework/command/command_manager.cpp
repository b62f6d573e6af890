#include "framework/command/command_manager.h"

namespace Zorv {

void CommandManager::Create(const std::string& commandName, std::shared_ptr<ICommand> command) {
  auto& stack = history_[commandName];
  command->Execute();
  stack.push(std::move(command));
}

void CommandManager::Undo(const std::string& commandName) {
  auto it = history_.find(commandName);
  if (it == history_.end() || it->second.empty()) return;
  std::shared_ptr<ICommand> command = std::move(it->second.top());
  it->second.pop();
  command->Undo();
}

size_t CommandManager::HistorySize(const std::string& commandName) const {
  auto it = history_.find(commandName);
  return it == history_.end() ? 0 : it->second.size();
}

}  // namespace Zorv
