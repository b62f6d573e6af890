/*
 * Moves a player through commands that can be undone. A key press wraps the target in a
 * MoveCommand and hands it to the command service, and both directions end in the player's MoveTo,
 * which also logs the place.
 */
#include "samples/examples/command_examples.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "engine/ui/input.h"
#include "framework/registry/main.h"

namespace {
constexpr const char* kCommandName = "playermove";
}

void PlayerCommandExample::MoveTo(const glm::vec3& position) {
  transform().SetPosition(position);
  engine::log::Info("Player moved to {}",
                    fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z));
}

void PlayerCommandExample::Execute() {
  _previousPosition = transform().position();
  MoveTo(_newPosition);
}

void PlayerCommandExample::Undo() { MoveTo(_previousPosition); }

// The player must not be null here, as its position is read at once. _player is declared first, so
// it is set before that read.
MoveCommand::MoveCommand(engine::Ref<PlayerCommandExample> player, glm::vec3 newPosition)
    : _player(player), _previousPosition(_player->transform().position()), _newPosition(newPosition) {}

void MoveCommand::Execute() {
  if (!_player) return;
  // Read again when the command runs, so Undo returns to the place the player really left, even if
  // it moved after construction.
  _previousPosition = _player->transform().position();
  _player->MoveTo(_newPosition);
}

void MoveCommand::Undo() {
  if (_player) _player->MoveTo(_previousPosition);
}

void GameCommandExample::Update() {
  if (!_player) return;
  if (engine::Input::GetKeyDown(engine::Key::W)) {
    // One random factor scales all three axes: a draw of 0.4 gives a step of (0.4, 0.4, 0.4).
    const glm::vec3 step = glm::vec3(1, 1, 1) * engine::SharedRandom().Range(0.0f, 1.0f);
    Main::Command()->Create(kCommandName,
                            std::make_shared<MoveCommand>(_player, _player->transform().position() + step));
  }
  // The name must match the one used in Create, as the history is kept by name.
  if (engine::Input::GetKeyDown(engine::Key::Z)) Main::Command()->Undo(kCommandName);
}
