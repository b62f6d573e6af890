// SplashManager: the first scene. It shows the loading bar while the game scene loads in the background,
// gives the app-open advertisement a bounded chance (at most about 8 s once the scene has loaded), then lets
// the game scene in. MultiScreen tells a tablet from a phone by the screen's proportions.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Image;
class Text;
class CanvasScaler;
class SceneLoad;
}  // namespace engine

struct MultiScreen {
  static bool IsIPad();
  static bool IsTablet(int width, int height);
};

class SplashManager : public engine::Component {
 public:
  engine::Ref<engine::Image> _loadingFill;
  engine::Ref<engine::Text> _loadingText;
  engine::Ref<engine::GameObject> _loadingPopup;
  engine::Ref<engine::CanvasScaler> _canvasScaler;
  float _percentLoad = 0;
  float _timeCheck = 0;
  int _numDot = 3;

  static std::string GenDots(int n);

  void Awake() override;
  void Start() override;
  void Update() override;
  void Describe(engine::Fields& f) override;

 private:
  engine::Routine LoadScene();
  void RetryOpenAd(bool wanted) const;
};
