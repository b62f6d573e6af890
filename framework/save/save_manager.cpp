/*
 * Builds the stores at Awake, or earlier if an accessor needs one, filling only empty slots so
 * that references already handed out stay valid.
 */
#include "framework/save/save_manager.h"

#include "engine/engine.h"

void SaveManager::Awake() {
  GameFrameworkComponent::Awake();
  CreateStores();
}

void SaveManager::CreateStores() {
  const engine::Folders& folders = engine::Engine::Current().platform().folders;
  if (!json_) json_ = std::make_unique<Zorv::JsonSystem>(folders);
  if (!file_) file_ = std::make_unique<Zorv::FileSystem>(folders.data);
  if (!playerPrefs_) playerPrefs_ = std::make_unique<Zorv::PlayerPrefsSystem>();
}
