// Commands with undo: each command remembers what it changed; the command service keeps a history by name.
//
//   Main::Command()->Create("playermove", std::make_shared<MoveCommand>(player, target));  // key W
//   Main::Command()->Undo("playermove");                                                  // key Z
#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/command/command_manager.h"

// The receiver: a player that moves and says where to. It is a command on itself too, though nothing hands
// it to the command service.
class PlayerCommandExample : public engine::Component, public Zorv::ICommand {
 public:
  void MoveTo(const glm::vec3& position);
  void Execute() override;
  void Undo() override;

 private:
  glm::vec3 _previousPosition{0};
  glm::vec3 _newPosition{0};
};

class MoveCommand : public Zorv::ICommand {
 public:
  MoveCommand(engine::Ref<PlayerCommandExample> player, glm::vec3 newPosition);
  void Execute() override;
  void Undo() override;

 private:
  engine::Ref<PlayerCommandExample> _player;
  glm::vec3 _previousPosition;
  glm::vec3 _newPosition;
};

// Keys W (a random step up and right) and Z (undo the last step).
class GameCommandExample : public engine::Component {
 public:
  engine::Ref<PlayerCommandExample> _player;
  void Update() override;
  void Describe(engine::Fields& f) override { f("_player", _player); }
};
