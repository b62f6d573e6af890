// View components for scenes: a camera drawn at a reduced resolution with square pixels, a canvas scaled by
// the screen's aspect, a tiled background that scrolls, a scroll view that hands the drags it does not
// scroll to the views around it, and the dotted preview of a thrown object's flight.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"

// Draws its camera into a texture `Scale` times smaller on each side, shown over the whole screen with
// square pixels.
class ResolutionScaler : public engine::Component {
 public:
  float Scale = 2;

  // The texture size for a screen: each side divided by the scale, halves to the even neighbour.
  static glm::ivec2 TextureSize(glm::ivec2 screen, float scale);
  const std::shared_ptr<engine::Texture>& texture() const { return texture_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Describe(engine::Fields& f) override { f("Scale", Scale); }

 private:
  // The camera draws into the texture, and a canvas under all others shows it over the screen.
  void ShowScaled();

  engine::Ref<engine::Camera> cameraComponent;
  std::shared_ptr<engine::Texture> texture_;
  engine::Ref<engine::GameObject> shown_;
};

// Matches the canvas to the height on screens wider than 0.65 (tablets), else to the width (phones).
class CanvasScaleHandler : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::CanvasScaler> canvasScaler;
  bool isPortrait = true;

  static float MatchFor(glm::ivec2 screen);

  void Awake() override;
  void Describe(engine::Fields& f) override {
    f("camera", camera)("canvasScaler", canvasScaler)("isPortrait", isPortrait);
  }

 private:
  // Matches the height above a width / height ratio of 0.65, else the width.
  void SetupCanvasScaler(float ratio);
};

class BackgroundScroller : public engine::Component {
 public:
  engine::Ref<engine::RawImage> patternImg;
  float x = 0.02f;
  float y = 0.02f;

  void Update() override;
  void Describe(engine::Fields& f) override { f("patternImg", patternImg)("x", x)("y", y); }
};

class ScrollRectEx : public engine::ScrollRect {
 public:
  bool routeToParent = false;

  void OnInitializePotentialDrag(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

 private:
  // Runs the action on every handler of kind T on the ancestors, nearest first.
  template <class T, class Action>
  void DoForParents(Action action);
};

class Trajectory : public engine::Component {
 public:
  int dotsNumber = 0;
  engine::Ref<engine::GameObject> dotsParent;
  engine::Ref<engine::GameObject> dotPrefab;
  float dotSpacing = 0;  // seconds of flight between two dots
  float dotMinScale = 0;
  float dotMaxScale = 1;
  glm::vec2 gravity{0, -9.81f};
  std::vector<engine::Ref<engine::Transform>> dotsList;

  void PrepareDots();
  void UpdateDots(glm::vec3 ballPos, glm::vec2 forceApplied);
  void Show();
  void Hide();

  void Start() override;
  void Describe(engine::Fields& f) override;
};
