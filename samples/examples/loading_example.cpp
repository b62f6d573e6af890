/*
 * Starts and unloads one scene by key and logs what the scene service reports on the way. Start
 * hooks the three handlers up before Update can ask for a load, so that its first report is heard.
 */
#include "samples/examples/loading_example.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/ui/input.h"
#include "framework/registry/main.h"
#include "framework/resources/scene_manager.h"

namespace {
constexpr const char* kScene = "Gameplay";
}

void LoadingExample::Start() {
  auto scenes = Main::Scene();
  // These are assignments, so they replace handlers set earlier.
  scenes->OnLoadingStart = {this, &LoadingExample::OnStart};
  scenes->OnLoadingProgress = {this, &LoadingExample::OnProgress};
  scenes->OnLoadingComplete = {this, &LoadingExample::OnComplete};
}

void LoadingExample::Update() {
  if (engine::Input::GetKeyDown(engine::Key::N))
    Main::Scene()->LoadSceneAsync(kScene, engine::LoadMode::Single);
  if (engine::Input::GetKeyDown(engine::Key::M)) Main::Scene()->UnloadScene(kScene);
}

void LoadingExample::OnStart() { engine::log::Info("Loading Start"); }

void LoadingExample::OnProgress(float progress) {
  // Reports are treated as increments: 40 and then 60 log 40% and 100%, and a further 40 logs
  // 140%.
  percentage += progress;
  engine::log::Info("Loading Progress -> {}%", percentage);
}

void LoadingExample::OnComplete() { engine::log::Info("Loading Complete"); }
