/*
 * Keeps the installed GameServices in a function-local static, made on first use, and puts a new
 * LocalGameServices there when null is installed.
 */
#include "game/play/game_services.h"

#include "game/view/local_game_services.h"

namespace {
std::unique_ptr<GameServices>& Installed() {
  static std::unique_ptr<GameServices> services = std::make_unique<LocalGameServices>();
  return services;
}
}  // namespace

GameServices& GameServices::Current() { return *Installed(); }

void GameServices::Install(std::unique_ptr<GameServices> services) {
  Installed() = services ? std::move(services) : std::make_unique<LocalGameServices>();
}
