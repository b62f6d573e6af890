#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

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

void Canvas::FitToScreen(glm::ivec2 screen) {
  if (!isRootCanvas()) return;
  if (Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>()) scaleFactor = scaler->ScaleFor(screen);
  RectTransform* r = rectTransform();
  if (!r) return;
  const glm::vec2 size = glm::vec2(screen) / scaleFactor;
  // Only real changes touch the transform, so an idle frame bumps no versions.
  if (r->anchorMin() != glm::vec2(0) || r->anchorMax() != glm::vec2(0)) r->SetAnchors({0, 0}, {0, 0});
  if (r->pivot() != glm::vec2(0.5f)) r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta(size);
  const glm::vec3 centre(screen.x * 0.5f, screen.y * 0.5f, 0);
  if (r->localPosition() != centre) r->SetLocalPosition(centre);
  if (r->localScale() != glm::vec3(scaleFactor)) r->SetLocalScale(glm::vec3(scaleFactor));
}

namespace {

Rect ScreenRectOf(const RectTransform& r, const glm::vec4& padding) {
  glm::vec3 corners[4];
  r.GetWorldCorners(corners);
  const float x0 = std::min(corners[0].x, corners[2].x), x1 = std::max(corners[0].x, corners[2].x);
  const float y0 = std::min(corners[0].y, corners[2].y), y1 = std::max(corners[0].y, corners[2].y);
  return {x0 + padding.x, y0 + padding.y, x1 - x0 - padding.x - padding.z, y1 - y0 - padding.y - padding.w};
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

bool EnterObject(GameObject& go, CanvasVisit& state, bool isRoot) {
  if (!go.activeInHierarchy()) return false;
  for (const auto& component : go.components()) {
    Component* c = component.get();
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && !isRoot && canvas->overrideSorting) return false;
    if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
      state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
      state.interactable = (group->ignoreParentGroups || state.interactable) && group->interactable;
      state.blocksRaycasts = (group->ignoreParentGroups || state.blocksRaycasts) && group->blocksRaycasts;
    } else if (auto* mask = dynamic_cast<RectMask2D*>(c)) {
      if (auto* r = dynamic_cast<RectTransform*>(&go.transform())) {
        const Rect own = ScreenRectOf(*r, mask->padding);
        state.clip = state.clip ? Intersect(*state.clip, own) : own;
      }
    }
  }
  return true;
}

void Canvas::DrawLayer(DrawList& list, float pixelScale) {
  const float screenHeight = static_cast<float>(Graphics::ScreenSize().y);
  // Canvas space is screen pixels, y up; targets are y down.
  glm::mat4 flip(1);
  flip[1][1] = -1;
  flip[3][1] = screenHeight;
  WalkCanvas(*this, [&](GameObject& go, const CanvasVisit& state) {
    if (state.clip) {
      list.SetClip(
          ClipRect{state.clip->x, screenHeight - state.clip->yMax(), state.clip->width, state.clip->height});
    } else {
      list.SetClip(std::nullopt);
    }
    for (const auto& component : go.components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || graphic->IsDestroyed() || !graphic->enabled()) continue;
      UiDrawContext context{list, flip * go.transform().localToWorld(), state.alpha,
                            pixelScale * go.transform().lossyScale().y};
      graphic->DrawGraphic(context);
    }
  });
  list.SetClip(std::nullopt);
}

void Canvas::Describe(Fields& f) {
  f("renderMode", renderMode)("sortingOrder", sortingOrder)("overrideSorting", overrideSorting);
  f("worldCamera", worldCamera)("planeDistance", planeDistance);
}

float CanvasScaler::ScaleFor(glm::ivec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  const float w = screen.x / referenceResolution.x, h = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(w, h);
    case ScreenMatchMode::Shrink:
      return std::max(w, h);
    default: {
      const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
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
  if (area == applied_) return;
  applied_ = area;
  const glm::vec2 screen = Graphics::ScreenSize();
  r->SetAnchors(glm::vec2(area.x, area.y) / screen, glm::vec2(area.x + area.z, area.y + area.w) / screen);
  r->SetSizeDelta({0, 0});
  r->SetAnchoredPosition({0, 0});
}

}  // namespace engine
