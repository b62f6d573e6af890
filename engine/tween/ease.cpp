/*
 * Computes eased progress from one in-curve per family. Evaluate settles the ends, picks the
 * in-curve with InOf and the form with ShapeOf, then runs the curve as it is or through Out or
 * InOut. Everything here is a pure function of its arguments.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// The in-out form of an in-ease: the first half runs it, the second half mirrors it.
template <class In>
float InOut(In in, float t) {
  // With a square as the in-ease, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

template <class In>
float Out(In in, float t) {
  return 1 - in(1 - t);
}

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
// The formula alone would give 2^-10, about 0.001, at 0.
float InExpo(float t) { return t <= 0 ? 0 : std::exp2(10 * t - 10); }
// The max keeps rounding from handing sqrt a negative number near t = 1.
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Negative until t is about 0.63: at 0.5 it gives about -0.088. That dip is the overshoot, and Out
// turns it into a rise above 1.
float InBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

float InElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  constexpr float period = 0.3f;
  return -std::exp2(10 * t - 10) * std::sin((t - 1 - period / 4) * (2 * kPi) / period);
}

// Four arcs of one parabola. As n equals d * d, neighbouring arcs meet at 1: at t = 1 / d the
// first gives 1 and the second 0.25 + 0.75. The added constants are the low points of the later
// arcs.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// The in-ease of a family; out and in-out are made from it, so the three always agree.
float (*InOf(Ease ease))(float) {
  switch (ease) {
    case Ease::InSine:
    case Ease::OutSine:
    case Ease::InOutSine:
      return &InSine;
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::InOutQuad:
      return [](float t) { return InPower(t, 2); };
    case Ease::InCubic:
    case Ease::OutCubic:
    case Ease::InOutCubic:
      return [](float t) { return InPower(t, 3); };
    case Ease::InQuart:
    case Ease::OutQuart:
    case Ease::InOutQuart:
      return [](float t) { return InPower(t, 4); };
    case Ease::InQuint:
    case Ease::OutQuint:
    case Ease::InOutQuint:
      return [](float t) { return InPower(t, 5); };
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
      return &InExpo;
    case Ease::InCirc:
    case Ease::OutCirc:
    case Ease::InOutCirc:
      return &InCirc;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return &InElastic;
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
      return &InBack;
    case Ease::InBounce:
    case Ease::OutBounce:
    case Ease::InOutBounce:
      return &InBounce;
    case Ease::Linear:
      break;
  }
  return [](float t) { return t; };
}

enum class Shape { In, Out, InOut };

Shape ShapeOf(Ease ease) {
  // Linear stands outside the triples, and the remainder below would not give In for it.
  if (ease == Ease::Linear) return Shape::In;
  // The enumerators come in In, Out, InOut triples after Linear.
  switch ((static_cast<int>(ease) - 1) % 3) {
    case 0:
      return Shape::In;
    case 1:
      return Shape::Out;
    default:
      return Shape::InOut;
  }
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Exact ends, whatever rounding the formulas do there.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  // From here t lies strictly between 0 and 1, though InOut still passes exactly 1 to the in-ease
  // at t = 0.5.
  float (*in)(float) = InOf(ease);
  switch (ShapeOf(ease)) {
    case Shape::In:
      return in(t);
    case Shape::Out:
      return Out(in, t);
    case Shape::InOut:
      return InOut(in, t);
  }
  return t;
}

}  // namespace engine
