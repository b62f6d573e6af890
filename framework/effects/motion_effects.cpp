/*
 * Drives several independent components that write a transform or texture offset in Update. Mover,
 * Pendulum, Pulsate and ScrollMaterialUI compute theirs from the shared clock, so frame length
 * adds no drift. PowerUpBack instead decays a stored ratio and adds to the current angle.
 */
#include "framework/effects/motion_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "framework/effects/appearer.h"
#include "framework/effects/button_effect.h"

namespace {
float Now() { return static_cast<float>(engine::Time::time()); }
}  // namespace

void Mover::Describe(engine::Fields& f) {
  f("speed", speed)("offset", offset)("noNegatives", noNegatives)("direction", direction);
}

void Mover::Update() {
  // The offset counts half turns: 1 puts two movers in opposition, and 0.5 starts at the peak.
  float s = std::sin(Now() * speed + offset * 3.1415927f);
  if (noNegatives) s = std::abs(s);
  transform().SetLocalPosition(originalPosition + direction * s);
}

void Pendulum::Describe(engine::Fields& f) { f("speed", speed)("limit", limit)("randomStart", randomStart); }

void Pendulum::Awake() {
  if (randomStart) random = engine::SharedRandom().Range(0.0f, 1.0f);
}

void Pendulum::Update() { transform().SetLocalEulerAngles({0, 0, limit * std::sin(Now() + random * speed)}); }

void PowerUpBack::Describe(engine::Fields& f) {
  f("RotationSpeed", RotationSpeed)("DecaySpeed", DecaySpeed)("ScaleCurve", ScaleCurve)("rotSpeed", rotSpeed);
}

void PowerUpBack::Update() {
  const float dt = engine::Time::deltaTime();
  // With DecaySpeed 2, a 0.1-second frame removes 20 percent of the ratio. The clamp keeps a long
  // frame from pushing it below zero.
  BeatEffectRatio -= BeatEffectRatio * std::clamp(dt * DecaySpeed, 0.0f, 1.0f);
  const glm::vec3 turn = transform().localEulerAngles();
  transform().SetLocalEulerAngles({turn.x, turn.y, turn.z + RotationSpeed * BeatEffectRatio * dt});
  transform().SetLocalScale(glm::vec3(DefaultScale * (ScaleCurve.Evaluate(BeatEffectRatio) + 1)));
}

void Pulsate::Describe(engine::Fields& f) {
  f("amount", amount)("speed", speed)("oneSided", oneSided)("delay", delay)("ratio", ratio);
}

// With an appearer, the pulse waits until the object has appeared and pulses about full size.
void Pulsate::OnEnable() {
  appearer = GetComponent<Appearer>();
  buttonEffect = GetComponent<ButtonEffect>();
  if (appearer) {
    // A delay of 0.5, a duration of 0.3 and an appearAfter of 1 make a wait of 1.8 seconds.
    currentDelay = delay + appearer->duration + appearer->appearAfter;
    originalScale = glm::vec3(1);
  } else {
    currentDelay = delay;
    originalScale = transform().localScale();
  }
}

void Pulsate::Update() {
  // The press feedback may be tweening this same scale, so the pulse stops writing it until
  // release. The countdown below pauses too.
  if (buttonEffect && buttonEffect->IsPressed()) return;
  if (currentDelay > 0) {
    currentDelay -= engine::Time::deltaTime();
    return;
  }
  float s = std::sin(Now() * speed);
  if (oneSided) s = std::abs(s);
  transform().SetLocalScale(originalScale + ratio * (amount * s));
}

void ScrollMaterialUI::Start() {
  rend = GetComponent<engine::Image>();
  raw_ = GetComponent<engine::RawImage>();
}

void ScrollMaterialUI::Update() {
  const glm::vec2 offset(Now() * scrollSpeedX, Now() * scrollSpeedY);
  if (rend) rend->textureOffset = offset;
  if (raw_) {
    raw_->uvRect.x = offset.x;
    raw_->uvRect.y = offset.y;
  }
}
