/*
 * Moves the content by its anchored position: from pointer events while a drag is held, from
 * LateUpdate otherwise. Both paths ask Overshoot how far the content lies outside, measured in the
 * space of the view, and then correct by movementType. OnBeginDrag records the start that OnDrag
 * works from, and LateUpdate samples the speed during the drag so that a glide has a velocity to
 * begin with.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// Pulling past the edge moves less and less the further one pulls.
float Rubber(float overshoot, float viewSize) {
  // Keeps the sign and approaches viewSize without reaching it: in a view of 400, an overshoot of
  // 100 becomes about 48 and one of 400 about 142.
  return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

struct Corners {
  glm::vec3 low, high;
};
// The lower-left and upper-right corners of `rect` in the space of `view`.
Corners CornersIn(const RectTransform& rect, const RectTransform& view) {
  glm::vec3 corners[4];
  rect.GetWorldCorners(corners);
  return {view.InverseTransformPoint(corners[0]), view.InverseTransformPoint(corners[2])};
}
}  // namespace

RectTransform* ScrollRect::View() const {
  if (viewport) return viewport.get();
  return dynamic_cast<RectTransform*>(&transform());
}

float ScrollRect::Scale() const {
  // Only the x scale counts. Zero becomes 1 because OnDrag divides by the result.
  const float s = transform().lossyScale().x;
  return s != 0 ? s : 1;
}

// Positive means too far right or up, negative too far left or down, so subtracting the result
// brings the content back to its edge. With a view of 0..100 and content at -20..130, a delta of
// 30 puts the low edge at 10 and gives 10.
glm::vec2 ScrollRect::Overshoot(glm::vec2 delta) const {
  RectTransform* view = View();
  if (!content || !view) return {0, 0};
  const auto [low, high] = CornersIn(*content, *view);
  const Rect v = view->rect();
  glm::vec2 out{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float lo = low[axis] + delta[axis], hi = high[axis] + delta[axis];
    const float viewLo = axis == 0 ? v.xMin() : v.yMin(), viewHi = axis == 0 ? v.xMax() : v.yMax();
    if (hi - lo < viewHi - viewLo) {
      // The start is the left edge on x but the top edge on y.
      out[axis] = axis == 0 ? lo - viewLo : hi - viewHi;  // smaller than the view: keep it at the start
    } else if (lo > viewLo) {
      out[axis] = lo - viewLo;
    } else if (hi < viewHi) {
      out[axis] = hi - viewHi;
    }
  }
  return out;
}

glm::vec2 ScrollRect::normalizedPosition() const {
  RectTransform* view = View();
  if (!content || !view) return {0, 0};
  const auto [low, high] = CornersIn(*content, *view);
  const Rect v = view->rect();
  glm::vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    // Content 300 wide in a view of 100 has a room of 200; with its left edge 50 left of the
    // view's, the result is 50 / 200 = 0.25.
    const float room = (high[axis] - low[axis]) - v.size()[axis];
    out[axis] = room <= 0 ? 0 : std::clamp((v.min()[axis] - low[axis]) / room, 0.0f, 1.0f);
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  const glm::vec2 now = normalizedPosition();
  RectTransform* view = View();
  if (!content || !view) return;
  const auto [low, high] = CornersIn(*content, *view);
  const glm::vec2 room = glm::vec2(high - low) - view->rect().size();
  // The content moves against the position: going from 0.25 to 0.75 with a room of 200 shifts it
  // by -100. An axis without room stays put.
  glm::vec2 shift = -(position - now) * glm::max(room, glm::vec2(0));
  if (!horizontal) shift.x = 0;
  if (!vertical) shift.y = 0;
  content->SetAnchoredPosition(content->anchoredPosition() + shift);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!content) return;
  dragging_ = true;
  pointerStart_ = data.position;
  contentStart_ = content->anchoredPosition();
  // Keeps the first speed sample from measuring the distance to where an earlier drag ended.
  previousPosition_ = contentStart_;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !content) return;
  // Counted from the start of the drag, not from the last event, so edge corrections do not add
  // up.
  glm::vec2 target = contentStart_ + (data.position - pointerStart_) / Scale();
  if (!horizontal) target.x = contentStart_.x;
  if (!vertical) target.y = contentStart_.y;
  // Overshoot measures the content where it is now, so it needs the step from there and not the
  // target itself.
  const glm::vec2 overshoot = Overshoot(target - content->anchoredPosition());
  const glm::vec2 viewSize = View() ? View()->rect().size() : glm::vec2(1);
  for (int axis = 0; axis < 2; ++axis) {
    if (overshoot[axis] == 0) continue;
    if (movementType == MovementType::Clamped) {
      target[axis] -= overshoot[axis];
    } else if (movementType == MovementType::Elastic) {
      // Leaves the content past the edge by the damped distance only.
      target[axis] -= overshoot[axis] - Rubber(overshoot[axis], viewSize[axis]);
    }
  }
  content->SetAnchoredPosition(target);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  const glm::vec2 position = content->anchoredPosition();
  if (dragging_) {
    // Blends in the newest speed by dt * 10, which evens out jerky pointer moves; from 0.1 seconds
    // a frame the new sample replaces the old value.
    if (dt > 0) velocity = glm::mix(velocity, (position - previousPosition_) / dt, std::min(dt * 10, 1.0f));
    previousPosition_ = position;
    return;
  }
  if (dt <= 0) return;
  glm::vec2 next = position;
  const glm::vec2 overshoot = Overshoot({0, 0});
  for (int axis = 0; axis < 2; ++axis) {
    // With elasticity 0.1 and a frame of 0.02 seconds, a fifth of the remaining gap closes each
    // frame. The spring takes precedence over the glide and ends it.
    if (movementType == MovementType::Elastic && overshoot[axis] != 0) {
      // Spring back: close most of the gap within `elasticity` seconds.
      next[axis] -= overshoot[axis] * std::min(1.0f, dt / std::max(elasticity, 0.001f));
      velocity[axis] = 0;
    } else if (inertia && velocity[axis] != 0) {
      // The rate is the share of speed left after one second, whatever the frame rate: 0.135 turns
      // 1000 into 135.
      velocity[axis] *= std::pow(decelerationRate, dt);
      // Decay alone would not reach zero soon, and each tiny step would invoke onValueChanged
      // again.
      if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
      next[axis] += velocity[axis] * dt;
    } else {
      velocity[axis] = 0;
    }
  }
  // Also pulls in content that came to lie outside without a glide, for example after a resize.
  if (movementType == MovementType::Clamped) next -= Overshoot(next - position);
  if (next != position) {
    content->SetAnchoredPosition(next);
    onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::Describe(Fields& f) {
  f("content", content)("viewport", viewport)("horizontal", horizontal)("vertical", vertical);
  f("movementType", movementType)("elasticity", elasticity)("inertia", inertia);
  f("decelerationRate", decelerationRate);
}

}  // namespace engine
