// Scene loading with progress: the scene service reports the start, the progress and the end of a load.
//
//   Main::Scene()->OnLoadingProgress = {this, &LoadingExample::OnProgress};
//   Main::Scene()->LoadSceneAsync("Gameplay");
#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"

// Keys N (load "Gameplay" alone, in the background) and M (unload it). Put it on an object that survives
// loads, such as Main's, so that it hears the end of its own load.
class LoadingExample : public engine::Component {
 public:
  float percentage = 0;  // every progress report added up, over all loads
  void Start() override;
  void Update() override;
  void Describe(engine::Fields& f) override { f("percentage", percentage); }

 private:
  void OnStart();
  void OnProgress(float progress);
  void OnComplete();
};
