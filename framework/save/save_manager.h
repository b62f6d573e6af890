// SaveManager: the persistence service, reached as Main::Save(). It holds one of each store: the typed
// preferences, the JSON files, the record and text files, and the data-asset registry. The files live in
// the engine's data folder; JSON files shipped in the assets folder are read (and written) in place.
#pragma once

#include <memory>

#include "framework/registry/game_framework_component.h"
#include "framework/save/file_system.h"
#include "framework/save/json_system.h"
#include "framework/save/player_prefs_system.h"
#include "framework/save/scriptable_id.h"

class SaveManager : public GameFrameworkComponent {
 public:
  void Awake() override;

  Zorv::JsonSystem& Json() {
    if (!json_) CreateStores();
    return *json_;
  }
  Zorv::FileSystem& File() {
    if (!file_) CreateStores();
    return *file_;
  }
  Zorv::PlayerPrefsSystem& PlayerPrefs() {
    if (!playerPrefs_) playerPrefs_ = std::make_unique<Zorv::PlayerPrefsSystem>();
    return *playerPrefs_;
  }
  ScriptableObjectManager& SOData() {
    if (!scriptableObjectManager_) scriptableObjectManager_ = std::make_unique<ScriptableObjectManager>();
    return *scriptableObjectManager_;
  }

 private:
  void CreateStores();

  std::unique_ptr<Zorv::JsonSystem> json_;
  std::unique_ptr<Zorv::FileSystem> file_;
  std::unique_ptr<Zorv::PlayerPrefsSystem> playerPrefs_;
  std::unique_ptr<ScriptableObjectManager> scriptableObjectManager_;
};
