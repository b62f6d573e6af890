/*
 * Implements five independent view components. The resolution scaler redirects its camera into a
 * small texture and shows that on a canvas of its own, which lives from enable to disable. The
 * nested scroll view decides at the start of a drag who receives the rest of it. The trajectory
 * makes its dots once and then only moves them.
 */
#include "framework/view/view_components.h"

#include <cmath>

#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace {
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

// A scale of 0 or less counts as 1, and no side falls below 1. At scale 2, 1081 pixels give 540
// (from 540.5) and 1083 give 542 (from 541.5).
glm::ivec2 ResolutionScaler::TextureSize(glm::ivec2 screen, float scale) {
  if (scale <= 0) scale = 1;
  return {std::max(RoundHalfEven(static_cast<float>(screen.x) / scale), 1),
          std::max(RoundHalfEven(static_cast<float>(screen.y) / scale), 1)};
}

void ResolutionScaler::Start() {
  cameraComponent = GetComponent<engine::Camera>();
  if (!cameraComponent) return;
  const glm::ivec2 size = TextureSize(engine::Graphics::ScreenSize(), Scale);
  texture_ = engine::Texture::CreateRenderTarget(size.x, size.y);
  // Point filtering keeps the enlarged pixels sharp instead of blending them.
  texture_->SetFilter(engine::FilterMode::Point);
  ShowScaled();
}

// The first enable comes before Start, which makes the texture; later ones take up the same texture again.
void ResolutionScaler::OnEnable() {
  if (texture_) ShowScaled();
}

void ResolutionScaler::ShowScaled() {
  if (!cameraComponent) return;
  cameraComponent->targetTexture = texture_;
  engine::GameObject& go = engine::CreateUiObject("ScaledView");
  go.AddComponent<engine::Canvas>()->sortingOrder = -1000;  // under every other canvas
  engine::GameObject& picture = engine::CreateUiObject("Picture", &go.transform());
  static_cast<engine::RectTransform&>(picture.transform()).Stretch();
  engine::Ref<engine::RawImage> image = picture.AddComponent<engine::RawImage>();
  // The picture covers the screen, so it must not catch pointer events meant for other things.
  image->raycastTarget = false;
  image->texture = texture_;
  shown_ = go;
}

void ResolutionScaler::OnDisable() {
  // Lets the camera draw to the screen again; texture_ is kept for the next enable.
  if (cameraComponent) cameraComponent->targetTexture = nullptr;
  if (shown_) engine::Destroy(shown_);
}

namespace {
// A 1080 by 1920 screen has ratio 0.5625 and gives 0, the width; 1536 by 2048 has 0.75 and gives
// 1, the height.
float MatchForRatio(float ratio) { return ratio > 0.65f ? 1.0f : 0.0f; }
float WidthOverHeight(glm::ivec2 screen) {
  return screen.y == 0 ? 0 : static_cast<float>(screen.x) / static_cast<float>(screen.y);
}
}  // namespace

float CanvasScaleHandler::MatchFor(glm::ivec2 screen) { return MatchForRatio(WidthOverHeight(screen)); }

void CanvasScaleHandler::SetupCanvasScaler(float ratio) {
  if (canvasScaler) canvasScaler->matchWidthOrHeight = MatchForRatio(ratio);
}

void CanvasScaleHandler::Awake() { SetupCanvasScaler(WidthOverHeight(engine::Graphics::ScreenSize())); }

void BackgroundScroller::Update() {
  if (!patternImg) return;
  const float dt = engine::Time::deltaTime();
  // The offset is in texture widths per second: at 0.02 the pattern moves by one full width in 50
  // seconds.
  patternImg->uvRect.x += x * dt;
  patternImg->uvRect.y += y * dt;
}

template <class T, class Action>
void ScrollRectEx::DoForParents(Action action) {
  for (engine::Transform* t = transform().parent(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      if (c->IsDestroyed()) continue;
      if (auto* handler = dynamic_cast<T*>(c.get())) action(*handler);
    }
  }
}

void ScrollRectEx::OnInitializePotentialDrag(engine::PointerEventData& data) {
  // The drag's direction is not known yet, so both the ancestors and this view are prepared;
  // OnBeginDrag then picks one side.
  DoForParents<engine::IInitializePotentialDragHandler>(
      [&data](engine::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  ScrollRect::OnInitializePotentialDrag(data);
}

void ScrollRectEx::OnBeginDrag(engine::PointerEventData& data) {
  const float dx = std::abs(data.delta.x);
  const float dy = std::abs(data.delta.y);
  // Goes to the parents when the stronger movement is along an axis this view does not scroll. In
  // a vertical-only view a delta of (8, 3) is routed and (3, 8) is not; a tie stays here.
  routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
  if (routeToParent) {
    DoForParents<engine::IBeginDragHandler>([&data](engine::IBeginDragHandler& h) { h.OnBeginDrag(data); });
  } else {
    ScrollRect::OnBeginDrag(data);
  }
}

void ScrollRectEx::OnDrag(engine::PointerEventData& data) {
  if (routeToParent) {
    DoForParents<engine::IDragHandler>([&data](engine::IDragHandler& h) { h.OnDrag(data); });
  } else {
    ScrollRect::OnDrag(data);
  }
}

void ScrollRectEx::OnEndDrag(engine::PointerEventData& data) {
  if (routeToParent) {
    DoForParents<engine::IEndDragHandler>([&data](engine::IEndDragHandler& h) { h.OnEndDrag(data); });
  } else {
    ScrollRect::OnEndDrag(data);
  }
  // Cleared only after the end is delivered, so begin, drag and end of one gesture reach the same
  // receivers.
  routeToParent = false;
}

void Trajectory::Describe(engine::Fields& f) {
  f("dotsNumber", dotsNumber)("dotsParent", dotsParent)("dotPrefab", dotPrefab)("dotSpacing", dotSpacing);
  f("dotMinScale", dotMinScale)("dotMaxScale", dotMaxScale)("gravity", gravity);
}

void Trajectory::Start() {
  Hide();
  PrepareDots();
}

void Trajectory::PrepareDots() {
  // Slots start as null and stay so when no dot is made; UpdateDots skips them but still advances
  // the time.
  dotsList.assign(static_cast<size_t>(std::max(dotsNumber, 0)), nullptr);
  if (!dotPrefab || dotsNumber <= 0) return;
  dotPrefab->transform().SetLocalScale(glm::vec3(dotMaxScale));
  float scale = dotMaxScale;
  const float step = dotMaxScale / static_cast<float>(dotsNumber);
  for (auto& slot : dotsList) {
    engine::Ref<engine::GameObject> dot =
        engine::Instantiate(*dotPrefab, dotsParent ? &dotsParent->transform() : nullptr);
    if (!dot) continue;
    dot->transform().SetLocalScale(glm::vec3(scale));
    slot = &dot->transform();
    // With 4 dots, a maximum of 1 and a minimum of 0.5, the scales are 1, 0.75, 0.5 and 0.5.
    if (scale > dotMinScale) scale -= step;
  }
}

// Treats forceApplied as the launch velocity and only the length of gravity as a downward pull.
// With spacing 0.1, force (2, 5) and gravity 9.81, the first dot lies about (0.2, 0.45) from the
// ball.
void Trajectory::UpdateDots(glm::vec3 ballPos, glm::vec2 forceApplied) {
  const float g = glm::length(gravity);
  float timeStamp = dotSpacing;
  for (const engine::Ref<engine::Transform>& dot : dotsList) {
    const glm::vec2 pos{ballPos.x + forceApplied.x * timeStamp,
                        ballPos.y + forceApplied.y * timeStamp - g * timeStamp * timeStamp / 2};
    if (dot) dot->SetPosition({pos.x, pos.y, 0});
    timeStamp += dotSpacing;
  }
}

void Trajectory::Show() {
  if (dotsParent) dotsParent->SetActive(true);
}

void Trajectory::Hide() {
  if (dotsParent) dotsParent->SetActive(false);
}
