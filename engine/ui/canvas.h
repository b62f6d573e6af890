// Canvas: the root of a UI hierarchy, drawn over the world in screen pixels.
//
// A root canvas's rectangle is the screen divided by its scale factor (set by a CanvasScaler), so UI is laid
// out in reference units (1080 x 1920 for the game) whatever the window. Canvases draw in order of
// sortingOrder; a nested canvas with overrideSorting draws separately in its own order. CanvasGroup fades a
// subtree and can make it ignore the pointer; RectMask2D clips a subtree to its rectangle.
#pragma once

#include <optional>

#include "engine/core/enum_names.h"
#include "engine/render/graphics.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

class Camera;

ENGINE_ENUM(RenderMode, int, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

// An overlay canvas lays its objects out in screen pixels. A ScreenSpaceCamera canvas stands in front of its
// camera at planeDistance, scaled so that it fills the view, and draws through the camera; a WorldSpace one
// stays where it is placed and draws through its camera (the main camera when none is set). All draw after
// the world, in order of sortingOrder.
class Canvas : public Component, public ScreenLayer {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;
  Ref<Camera> worldCamera;  // what ScreenSpaceCamera and WorldSpace canvases draw through
  float planeDistance = 100;
  float scaleFactor = 1;

  bool isRootCanvas() const;
  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
  // The top canvas this one belongs to (itself for a root).
  Canvas& rootCanvas();

  // The camera a root canvas draws through: its world camera unless it is an overlay; null for screen pixels.
  const Camera* renderCamera();
  // Between world points of this canvas's objects and screen pixels (from the bottom-left, y up).
  glm::vec2 WorldToScreen(const glm::vec3& world);
  glm::vec3 ScreenToWorld(glm::vec2 screen);

  int drawOrder() const override { return sortingOrder; }
  void DrawLayer(DrawList& list, float pixelScale) override;
  // Fits a root canvas to the screen and its scale; called in the layout phase.
  void FitToScreen(glm::ivec2 screen);

  void OnEnable() override;
  void OnDisable() override;
  void Describe(Fields& f) override;
};

ENGINE_ENUM(ScaleMode, int, ConstantPixelSize, ScaleWithScreenSize)
ENGINE_ENUM(ScreenMatchMode, int, MatchWidthOrHeight, Expand, Shrink)

class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height, between: a geometric blend
  float scaleFactor = 1;         // for ConstantPixelSize

  float ScaleFor(glm::ivec2 screen) const;
  void Describe(Fields& f) override;
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
  void Describe(Fields& f) override;
};

class RectMask2D : public Component {
 public:
  glm::vec4 padding{0};  // left, bottom, right, top, shrinking the clip
  void Describe(Fields& f) override { f("padding", padding); }
};

// SafeArea: stretches its rectangle over the part of the screen free of notches and bars.
class SafeArea : public Component {
 public:
  void LateUpdate() override;

 private:
  glm::vec4 applied_{-1};
};

// What a walk of a canvas knows at each object.
struct CanvasVisit {
  Canvas* canvas = nullptr;  // the root canvas of the walk
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;  // in screen pixels, y up
};

// Takes in the groups and masks of an object; false when the walk should leave it out (inactive, or a
// nested canvas that sorts itself).
bool EnterObject(GameObject& object, CanvasVisit& state, bool isRoot);

// Walks a canvas's objects in drawing order, calling `visit(object, state)` for each active one.
template <class Visit>
void WalkObject(GameObject& object, CanvasVisit state, bool isRoot, Visit& visit) {
  if (!EnterObject(object, state, isRoot)) return;
  visit(object, state);
  for (Transform* child : object.transform().children()) WalkObject(child->gameObject(), state, false, visit);
}
template <class Visit>
void WalkCanvas(Canvas& canvas, Visit&& visit) {
  CanvasVisit start;
  start.canvas = &canvas.rootCanvas();
  WalkObject(canvas.gameObject(), start, true, visit);
}

}  // namespace engine
