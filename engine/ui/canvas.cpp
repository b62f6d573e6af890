/*
 * Fits root canvases to the screen, converts between their world space and screen pixels, and
 * draws their graphics. A walk from the canvas down gives each object its own copy of the state,
 * into which EnterObject folds that object's groups and masks; drawing and raycasting share this
 * walk, so both see the same clips. Screen positions and clips here are y up and are flipped for
 * the y-down target only in DrawLayer. Positions are right only after FitToScreen, which runs in
 * layout and again before drawing.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/assets/fields.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace engine {

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    // Keeps climbing after a match, so the last canvas found, the topmost, wins.
    if (Ref<Canvas> c = t->gameObject().GetComponent<Canvas>()) root = c.get();
  }
  return *root;
}

void Canvas::OnEnable() {
  if (Graphics* g = Graphics::Current()) g->AddLayer(*this);
}

void Canvas::OnDisable() {
  if (Graphics* g = Graphics::Current()) g->RemoveLayer(*this);
}

// The mode and camera are read from the root, so a nested canvas's own settings have no effect
// here. Null tells callers that world units are screen pixels.
const Camera* Canvas::renderCamera() {
  Canvas& root = rootCanvas();
  if (root.renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (root.worldCamera) return root.worldCamera.get();
  if (root.renderMode == RenderMode::WorldSpace) return Camera::main().get();
  return nullptr;  // a camera canvas without its camera draws as an overlay
}

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) {
  const Camera* camera = renderCamera();
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

glm::vec3 Canvas::ScreenToWorld(glm::vec2 screen) {
  const Camera* camera = renderCamera();
  if (!camera) return {screen, 0};
  // Onto the canvas's own plane, along the (orthographic) view.
  const Ray ray = camera->ScreenPointToRay({screen, 0});
  const glm::vec3 normal = transform().rotation() * glm::vec3(0, 0, 1);
  // The distance along the ray is dot(position - origin, normal) / facing. With the ray starting
  // at z 0 along +z and the canvas at z 100 facing it, that is 100 / 1 = 100.
  const float facing = glm::dot(ray.direction, normal);
  // The view runs along the canvas plane, so there is no single crossing point and the division
  // would blow up.
  if (std::abs(facing) < 1e-6f) return ray.origin;
  return ray.GetPoint(glm::dot(transform().position() - ray.origin, normal) / facing);
}

void Canvas::FitToScreen(glm::ivec2 screen) {
  // Nested canvases are laid out by their parents and world-space ones stay where they were
  // placed, so neither is fitted.
  if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  // Must come before the size and scale below, which both use scaleFactor. Without a scaler the
  // current value stays.
  if (Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>()) scaleFactor = scaler->ScaleFor(screen);
  RectTransform* r = rectTransform();
  if (!r) return;
  if (const Camera* camera = renderCamera()) {
    // In front of the camera, one screen pixel per (2 x orthographicSize / screen height) world units.
    const float unitsPerPixel = 2 * camera->orthographicSize / static_cast<float>(camera->pixelHeight());
    const glm::vec3 ahead = camera->transform().rotation() * glm::vec3(0, 0, planeDistance);
    const glm::vec3 centre = camera->transform().position() + ahead;
    r->SetSizeDelta(glm::vec2(screen) / scaleFactor);
    if (r->anchorMin() != glm::vec2(0) || r->anchorMax() != glm::vec2(0)) r->SetAnchors({0, 0}, {0, 0});
    if (r->pivot() != glm::vec2(0.5f)) r->SetPivot({0.5f, 0.5f});
    if (r->position() != centre) r->SetPosition(centre);
    if (r->rotation() != camera->transform().rotation()) r->SetRotation(camera->transform().rotation());
    // With orthographicSize 5 and a 1000 pixel high view, a pixel is 0.01 units. At scaleFactor 2
    // the rectangle is 500 high and the scale 0.02, so it spans 10 units, the full view height.
    const glm::vec3 scale(scaleFactor * unitsPerPixel);
    if (r->localScale() != scale) r->SetLocalScale(scale);
    return;
  }
  // A 540 x 960 screen at scaleFactor 0.5 gives a 1080 x 1920 rectangle, scaled by 0.5 and centred
  // at (270, 480), so it covers the screen exactly.
  const glm::vec2 size = glm::vec2(screen) / scaleFactor;
  // Only real changes touch the transform, so an idle frame bumps no versions.
  if (r->anchorMin() != glm::vec2(0) || r->anchorMax() != glm::vec2(0)) r->SetAnchors({0, 0}, {0, 0});
  if (r->pivot() != glm::vec2(0.5f)) r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta(size);
  const glm::vec3 centre(glm::vec2(screen) * 0.5f, 0);
  if (r->localPosition() != centre) r->SetLocalPosition(centre);
  if (r->localScale() != glm::vec3(scaleFactor)) r->SetLocalScale(glm::vec3(scaleFactor));
}

namespace {

Rect ScreenRectOf(Canvas& canvas, const RectTransform& r, const glm::vec4& padding) {
  glm::vec3 corners[4];
  r.GetWorldCorners(corners);
  for (glm::vec3& c : corners) c = glm::vec3(canvas.WorldToScreen(c), 0);
  // Corners 0 and 2 are opposite each other; taking min and max keeps the size positive when the
  // object is mirrored.
  const float x0 = std::min(corners[0].x, corners[2].x), x1 = std::max(corners[0].x, corners[2].x);
  const float y0 = std::min(corners[0].y, corners[2].y), y1 = std::max(corners[0].y, corners[2].y);
  return {x0 + padding.x, y0 + padding.y, x1 - x0 - padding.x - padding.z, y1 - y0 - padding.y - padding.w};
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that don't meet give zero size rather than a negative one: spans 0-10 and 20-30
  // give x 20, width 0. The empty clip then stays empty for the whole subtree.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// Changes state in place; WalkObject passes a copy, so siblings don't see each other's groups and
// masks. After false the caller drops that copy along with the whole subtree.
bool EnterObject(GameObject& go, CanvasVisit& state, bool isRoot) {
  if (!go.activeInHierarchy()) return false;
  for (const auto& component : go.components()) {
    Component* c = component.get();
    if (c->IsDestroyed() || !c->enabled()) continue;
    // A canvas that sorts itself is walked as its own layer, so entering it here would draw it
    // twice. isRoot exempts the object the walk starts from, or such a canvas would refuse itself.
    if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && !isRoot && canvas->overrideSorting) return false;
    if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
      // Under an inherited alpha of 0.5, a group of 0.5 gives 0.25; with ignoreParentGroups it
      // gives 0.5.
      state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
      // ignoreParentGroups drops only what was inherited; the group's own flag still counts.
      state.interactable = (group->ignoreParentGroups || state.interactable) && group->interactable;
      state.blocksRaycasts = (group->ignoreParentGroups || state.blocksRaycasts) && group->blocksRaycasts;
    } else if (auto* mask = dynamic_cast<RectMask2D*>(c)) {
      if (auto* r = dynamic_cast<RectTransform*>(&go.transform())) {
        const Rect own = ScreenRectOf(*state.canvas, *r, mask->padding);
        // Nested masks can only narrow the clip.
        state.clip = state.clip ? Intersect(*state.clip, own) : own;
      }
    }
  }
  return true;
}

void Canvas::DrawLayer(DrawList& list, float pixelScale) {
  // The layout phase has fitted it already when the UI system runs; this keeps a canvas right without one.
  FitToScreen(Graphics::ScreenSize());
  const float screenHeight = static_cast<float>(Graphics::ScreenSize().y);
  // Overlay canvases stand in screen pixels, y up, and targets are y down; others draw through their camera.
  glm::mat4 toTarget(1);
  // Maps y to screenHeight - y: on a 1000 pixel high screen, y 200 becomes 800.
  toTarget[1][1] = -1;
  toTarget[3][1] = screenHeight;
  float unitPixels = 1;  // screen pixels per world unit of the canvas
  if (const Camera* camera = renderCamera()) {
    toTarget = camera->WorldToTargetPixels();
    // The inverse of unitsPerPixel in FitToScreen.
    unitPixels = static_cast<float>(camera->pixelHeight()) / (2 * camera->orthographicSize);
  }
  WalkCanvas(*this, [&](GameObject& go, const CanvasVisit& state) {
    if (state.clip) {
      // The clip's top edge becomes its y: a clip from y 100 to 300 on a 1000 pixel high screen
      // starts at 700.
      list.SetClip(
          ClipRect{state.clip->x, screenHeight - state.clip->yMax(), state.clip->width, state.clip->height});
    } else {
      // Needed because the list still holds the clip of the object visited before.
      list.SetClip(std::nullopt);
    }
    for (const auto& component : go.components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || graphic->IsDestroyed() || !graphic->enabled()) continue;
      // The last value is target pixels per local unit. A camera canvas scaled by 0.02 at 100
      // pixels per unit gives 2, the same as an overlay with scaleFactor 2, before pixelScale.
      UiDrawContext context{list, toTarget * go.transform().localToWorld(), state.alpha,
                            pixelScale * unitPixels * go.transform().lossyScale().y};
      graphic->DrawGraphic(context);
    }
  });
  // Keeps this canvas's last clip from cutting whatever is added to the list next.
  list.SetClip(std::nullopt);
}

void Canvas::Describe(Fields& f) {
  f("renderMode", renderMode)("sortingOrder", sortingOrder)("overrideSorting", overrideSorting);
  f("worldCamera", worldCamera)("planeDistance", planeDistance);
}

// A 1080 x 2400 screen against a 1080 x 1920 reference gives w 1 and h 1.25. Expand takes 1, for a
// canvas of 1080 x 2400 that holds the whole reference; Shrink takes 1.25, for 864 x 1920, which
// never exceeds it.
float CanvasScaler::ScaleFor(glm::ivec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  const float w = static_cast<float>(screen.x) / referenceResolution.x,
              h = static_cast<float>(screen.y) / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(w, h);
    case ScreenMatchMode::Shrink:
      return std::max(w, h);
    default: {
      const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Blending logarithms treats doubling and halving as equal and opposite: w 2 and h 0.5 at t
      // 0.5 give 1, where a plain average would give 1.25.
      return std::exp2(std::log2(w) * (1 - t) + std::log2(h) * t);
    }
  }
}

void CanvasScaler::Describe(Fields& f) {
  f("uiScaleMode", uiScaleMode)("referenceResolution", referenceResolution)("screenMatchMode",
                                                                            screenMatchMode);
  f("matchWidthOrHeight", matchWidthOrHeight)("scaleFactor", scaleFactor);
}

void CanvasGroup::Describe(Fields& f) {
  f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
  f("ignoreParentGroups", ignoreParentGroups);
}

void SafeArea::LateUpdate() {
  auto* r = dynamic_cast<RectTransform*>(&transform());
  Graphics* g = Graphics::Current();
  if (!r || !g) return;
  const glm::vec4 area = g->screen().safeArea();
  // applied_ starts at -1, which no real area matches, so the first run applies. Later frames
  // leave the transform alone until the area changes.
  if (area == applied_) return;
  applied_ = area;
  const glm::vec2 screen = Graphics::ScreenSize();
  // Anchors are fractions of the parent, so the parent has to cover the screen. On a 1000 x 2000
  // screen, the area (0, 100, 1000, 1800) gives anchors (0, 0.05) and (1, 0.95).
  r->SetAnchors(glm::vec2(area.x, area.y) / screen, glm::vec2(area.x + area.z, area.y + area.w) / screen);
  // With no extra size or offset, the rectangle lies exactly on its anchors.
  r->SetSizeDelta({0, 0});
  r->SetAnchoredPosition({0, 0});
}

}  // namespace engine
