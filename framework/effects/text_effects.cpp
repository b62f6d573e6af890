/*
 * Each effect rewrites its label a little every frame. The pulse and the wobble are worked out
 * from the clock and hold no progress, while the flying label carries its remaining life in alpha,
 * which sets its opacity, its size and the moment it destroys its own object. The pop and the
 * count are routines started by a call, with their progress in the routine's locals.
 */
#include "framework/effects/text_effects.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace {
float Now() { return static_cast<float>(engine::Time::time()); }
engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void FlyingText::Awake() {
  messess = GetComponent<engine::Text>();
  startScale = glm::vec2(transform().localScale());
}

void FlyingText::Init(const std::string& text, float spe, float dur) {
  if (messess) messess->SetText(text);
  speed = spe;
  duration = dur;
  randomPosX.x = engine::SharedRandom().Range(-1.0f, 1.0f);
}

void FlyingText::Update() {
  if (alpha <= 0) return;
  const float dt = engine::Time::deltaTime();
  const glm::vec3 at = transform().position();
  const glm::vec3 goal(randomPosX.x, at.y + speed * dt, at.z);
  // The x of the goal is a world coordinate, not an offset from the spawn point. Covering a random
  // 0.5 to 0.9 of the gap at least halves the sideways distance each frame, and makes the rise
  // average 0.7 of speed.
  transform().SetPosition(at + (goal - at) * engine::SharedRandom().Range(0.5f, 0.9f));
  alpha -= dt / duration;
  if (messess) messess->color = messess->color.WithAlpha(std::max(alpha, 0.0f));
  const float size = alpha * 0.5f + 0.5f;
  transform().SetLocalScale({size * startScale.x, size * startScale.y, 0});
  if (alpha <= 0) engine::Destroy(&gameObject());
}

void StreakAnimation::Describe(engine::Fields& f) {
  f("_rt", _rt)("_text", _text)("_startScale", _startScale)("_endScale", _endScale)("_duration", _duration);
}

void StreakAnimation::SetValue(int initialValue, int newValue) {
  if (newValue == _currentValue) return;
  _currentValue = newValue;
  std::string shown = "\u00D7 " + std::to_string(initialValue);
  if (newValue != 0) shown += " + " + std::to_string(newValue);
  if (_text) _text->SetText(shown);
  engine::Routine pop = Pop();
  StartRoutine(std::move(pop));
}

// A newer pop takes over: an older one sees the key move on and stops without touching the scale.
engine::Routine StreakAnimation::Pop() {
  // The key may wrap from 255 to 0, since it is only tested for equality.
  const uint8_t own = ++_key;
  float t = 0;
  while (t < 1 && _key == own) {
    t += engine::Time::unscaledDeltaTime() / _duration;
    // With the default 0.4 seconds, a frame of 0.1 seconds gives 0.25 and a scale of 1.5 - 0.9 x
    // 0.25 = 1.275. The clamp keeps a long frame from passing _endScale.
    const float k = std::clamp(t, 0.0f, 1.0f);
    if (_rt) _rt->SetLocalScale(glm::vec3(_startScale + (_endScale - _startScale) * k));
    co_await engine::NextFrame();
  }
  if (_key == own && _rt) _rt->SetLocalScale(glm::vec3(_endScale));
}

void TextFading::Awake() {
  _text = GetComponent<engine::Text>();
  // The pulse fades to fully transparent, whatever opacity was set for this colour.
  _colorEnd.a = 0;
}

void TextFading::Update() {
  if (!_text || _duration <= 0) return;
  const float phase = Now() / _duration;
  // The fraction of the current cycle: at 4.5 seconds with a duration of 2 it is 0.25, which the
  // parabola turns into 0.75 of the way to _color.
  const float c = phase - std::floor(phase);
  const float p = std::clamp(Parabole(c), 0.0f, 1.0f);
  _text->color = Lerp(_colorEnd, _color, p);
}

namespace Zorv {

void FillText::FillFloatText(engine::Ref<engine::Text> textFill, float current, float target, float delay,
                             float fillTime, engine::Delegate<void()> onCompleted) {
  timeFill = fillTime;
  delayFill = delay;
  engine::Routine fill = Fill(textFill, current, target, delay, std::move(onCompleted));
  StartRoutine(std::move(fill));
}

engine::Routine FillText::Fill(engine::Ref<engine::Text> text, float current, float target, float delay,
                               engine::Delegate<void()> onCompleted) {
  co_await engine::Wait(delay);
  onStartFill.Invoke();
  // A timeFill of 0 skips the loop, and with it the division.
  for (float e = 0; e < timeFill; e += engine::Time::deltaTime()) {
    const float v = current + std::clamp(e / timeFill, 0.0f, 1.0f) * (target - current);
    // Running values are whole and never below 0, so a target of 12.5 or -3 shows in its own form
    // only once the count has ended.
    if (text) text->SetText(std::to_string(std::max(0L, std::lrint(v))));
    co_await engine::NextFrame();
  }
  if (text) text->SetText(fmt::format("{}", target));  // the shortest form that reads back the same
  onCompleted();
}

void WobblingText::Describe(engine::Fields& f) {
  f("amount", amount)("speed", speed)("topModifier", topModifier)("bottomModifier", bottomModifier);
  f("EndIndex", EndIndex);
}

void WobblingText::Awake() {
  textField = GetComponent<engine::Text>();
  if (!textField) textField = gameObject().AddComponent<engine::Text>();
  baseOffset = engine::SharedRandom().Range(0.0f, 1.0f) * 0.2f;
}

// A letter's number is its place among the text's characters, blanks counted and tags not, so the phase
// runs on evenly across words.
void WobblingText::LateUpdate() {
  if (!textField) return;
  // The offsets below are added to the corners, so they need a freshly built mesh each frame or
  // they would pile up.
  textField->ForceMeshUpdate();
  for (engine::Letter& letter : textField->letters()) {
    if (EndIndex >= 0 && letter.index >= EndIndex) break;
    const float dy = amount * std::sin(baseOffset + static_cast<float>(letter.index) * 0.5f + Now() * speed);
    // Corners 0 and 3 take the bottom factor, 1 and 2 the top one: equal factors shift the letter
    // whole, unequal ones stretch it.
    letter.corners[0].y += dy * bottomModifier;
    letter.corners[3].y += dy * bottomModifier;
    letter.corners[1].y += dy * topModifier;
    letter.corners[2].y += dy * topModifier;
  }
}

}  // namespace Zorv
