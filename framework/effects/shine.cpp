/*
 * Runs timed sweeps in a routine and draws them in LateUpdate. ShineRoutine handles the delays and
 * the repeat count, and awaits one Sweep at a time. Sweep only updates shinePositon and sweeping_;
 * LateUpdate reads both, builds the band when first needed and places it.
 */
#include "framework/effects/shine.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

void Shine::Describe(engine::Fields& f) {
  f("spriteMaterial", spriteMaterial)("shineSpeed", shineSpeed)("loop", loop)("shineRepeats", shineRepeats)(
      "shineWaitTime", shineWaitTime);
  f("bandColor", bandColor)("bandWidth", bandWidth)("bandSlant", bandSlant)("inset", inset);
}

void Shine::StartShine(float delay) {
  StopShine();
  engine::Routine routine = ShineRoutine(delay);
  shineRoutine = StartRoutine(std::move(routine));
}

void Shine::StopShine() {
  if (shineRoutine) StopRoutine(shineRoutine);
  shineRoutine = 0;
  // A routine stopped in mid-sweep does not reach the line that clears this flag, and the band
  // would stay visible.
  sweeping_ = false;
}

engine::Routine Shine::ShineRoutine(float delay) {
  co_await engine::Wait(delay);
  // Also guards the division by shineSpeed in Sweep.
  if (shineSpeed <= 0) co_return;
  int count = loop ? 1 : shineRepeats;
  if (count <= 0) co_return;
  co_await engine::Wait(shineWaitTime);
  for (;;) {
    // With shineRepeats 2 the count goes to 1, then 0, giving two sweeps. While loop is set it
    // stays at 1; clearing loop later allows one more sweep at most.
    count = loop ? 1 : count - 1;
    engine::Routine sweep = Sweep();
    co_await std::move(sweep);
    if (count <= 0) co_return;
    co_await engine::Wait(shineWaitTime);
  }
}

engine::Routine Shine::Sweep() {
  const double start = engine::Time::time();
  const double length = 1.0 / shineSpeed;
  sweeping_ = true;
  shinePositon = 0;
  while (engine::Time::time() - start < length) {
    co_await engine::EndOfFrame();
    const float x = static_cast<float>((engine::Time::time() - start) * shineSpeed);
    // The last frame usually lands past the end, so x is clamped to finish exactly at 1.
    shinePositon = ShineCurve(std::clamp(x, 0.0f, 1.0f));
  }
  sweeping_ = false;
}

// The band sits in a clipping frame of its own, inset from the image, so that the image itself (its rounded
// corners and lip) is never clipped.
void Shine::MakeBand() {
  auto* own = dynamic_cast<engine::RectTransform*>(&transform());
  if (!own) return;
  engine::GameObject& frame = engine::CreateUiObject("ShineFrame", own);
  auto& frameRect = static_cast<engine::RectTransform&>(frame.transform());
  frameRect.Stretch();
  frameRect.SetSizeDelta({-2 * inset, -2 * inset});
  frame.AddComponent<engine::RectMask2D>();
  engine::GameObject& go = engine::CreateUiObject("ShineBand", &frameRect);
  band_ = go.AddComponent<engine::Image>();
  band_->raycastTarget = false;
  band_->color = bandColor;
  band_->material = spriteMaterial;
  frame_ = frame;
}

// The band lies just off the left edge at 0 and just off the right edge at 1.
void Shine::LateUpdate() {
  if (!band_ && sweeping_) MakeBand();
  if (!band_) return;
  frame_->SetActive(sweeping_);
  if (!sweeping_) return;
  // Not null here: band_ exists only if the same cast succeeded in MakeBand.
  auto* own = dynamic_cast<engine::RectTransform*>(&transform());
  auto* rect = band_->rectTransform();
  const engine::Rect area = own->rect();
  const float width = area.width * bandWidth;
  // For an area 100 wide and a bandWidth of 0.18, the band is 18 wide and its centre runs from -68
  // to 68.
  const float travel = area.width / 2 + width;
  rect->SetSizeDelta({width, area.height * 1.6f});
  rect->SetAnchoredPosition({-travel + 2 * travel * shinePositon, 0});
  rect->SetLocalEulerAngles({0, 0, -bandSlant});
  // Drawn over the label too, as light falls on everything.
  frame_->transform().SetAsLastSibling();
}
