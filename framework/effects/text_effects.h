// Animated labels: a label that rises and fades (FlyingText), a streak counter that pops (StreakAnimation),
// a label that pulses its colour (TextFading), a number that counts up (FillText) and letters that wobble
// (WobblingText). The pop of a streak runs in real time; the rest in game time.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/event_list.h"
#include "engine/core/delegate.h"
#include "engine/ui/text.h"

class FlyingText : public engine::Component {
 public:
  float alpha = 1;
  float speed = 1;
  float duration = 2;
  glm::vec2 startScale{1};
  glm::vec2 randomPosX{0};

  void Init(const std::string& text, float spe, float dur);

  void Awake() override;
  void Update() override;
  void Describe(engine::Fields& f) override { f("speed", speed)("duration", duration); }

 private:
  engine::Ref<engine::Text> messess;
};

class StreakAnimation : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _rt;
  engine::Ref<engine::Text> _text;
  float _startScale = 1.5f;
  float _endScale = 0.6f;
  float _duration = 0.4f;
  int _currentValue = 0;
  uint8_t _key = 0;

  // Shows "× initial" (and " + new" when new is not 0) and pops; nothing when the value is unchanged.
  void SetValue(int initialValue, int newValue);
  void Describe(engine::Fields& f) override;

 private:
  engine::Routine Pop();
};

class TextFading : public engine::Component {
 public:
  float _duration = 1;
  engine::Color _color = engine::Color::White();
  engine::Color _colorEnd = engine::Color::White();

  void Awake() override;
  void Update() override;
  void Describe(engine::Fields& f) override {
    f("_duration", _duration)("_color", _color)("_colorEnd", _colorEnd);
  }

 private:
  static float Parabole(float x) { return 4 * x - 4 * x * x; }
  engine::Ref<engine::Text> _text;
};

namespace Zorv {

class FillText : public engine::Component {
 public:
  float timeFill = 1;
  float delayFill = 0;
  engine::EventList onStartFill;

  // Counts the label from `current` to `target` over `timeFill` seconds after `delay`, then shows `target`.
  void FillFloatText(engine::Ref<engine::Text> textFill, float current, float target, float delay,
                     float timeFill, engine::Delegate<void()> onCompleted = {});

  void OnDisable() override { StopAllRoutines(); }
  void Describe(engine::Fields& f) override {
    f("timeFill", timeFill)("delayFill", delayFill)("onStartFill", onStartFill);
  }

 private:
  engine::Routine Fill(engine::Ref<engine::Text> text, float current, float target, float delay,
                       engine::Delegate<void()> onCompleted);
};

class WobblingText : public engine::Component {
 public:
  float amount = 0.01f;
  float speed = 2;
  float topModifier = 1;
  float bottomModifier = 1;
  float baseOffset = 0;
  int EndIndex = -1;  // the letters numbered below it wobble (blanks take numbers too); -1 for all

  void Clone(const WobblingText& wobble) {
    amount = wobble.amount;
    speed = wobble.speed;
  }

  void Awake() override;
  void LateUpdate() override;
  void Describe(engine::Fields& f) override;

 private:
  engine::Ref<engine::Text> textField;
};

}  // namespace Zorv
