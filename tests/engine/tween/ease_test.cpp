/*
 * Checks the ease functions and the keyed animation curve against values worked out by hand. Eases
 * are tested through a table of points and then through a loop over the enum's entries, so a new
 * ease meets the general rules without a row of its own. Curves are built in code or read from
 * JSON, evaluated inside and outside their keys, and written back to show that nothing is lost.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/data_error.h"
#include "engine/assets/json_fields.h"
#include "engine/tween/animation_curve.h"

namespace engine {
namespace {

// One row of the table: the ease, the input t and the result. For example, InOutQuad at 0.25 is 2
// * 0.25^2 = 0.125, and OutBounce at 0.2 is 7.5625 * 0.2^2 = 0.3025.
struct EaseAt {
  Ease ease;
  float t;
  float expected;
};

// Values worked out by hand from each ease's formula.
const EaseAt kEasePoints[] = {
    {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.292893f},
    {Ease::OutSine, 0.5f, 0.707107f},    {Ease::InOutSine, 0.25f, 0.146447f},
    {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.133975f},     {Ease::OutCirc, 0.5f, 0.866025f},
    {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InBounce, 0.5f, 0.234375f},   {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 0.3025f},    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(Ease, MatchesItsFormulaAtKeyPoints) {
  for (const EaseAt& c : kEasePoints) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EnumName(c.ease) << " at " << c.t;
  }
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsOutsideTheRange) {
  // Adding or removing an ease fails here until the number is changed. The assert also keeps the
  // loop below from passing on an empty list.
  ASSERT_EQ(EnumEntries<Ease>().size(), 31u);
  for (const EnumEntry& entry : EnumEntries<Ease>()) {
    const auto ease = static_cast<Ease>(entry.value);
    // Compared exactly, not within a tolerance. A bare formula can miss its end: 2^(10t - 10),
    // which gives InExpo its 0.03125 at 0.5, is 2^-10 at 0 and not 0.
    EXPECT_EQ(Evaluate(ease, 0), 0) << entry.name;
    EXPECT_EQ(Evaluate(ease, 1), 1) << entry.name;
    EXPECT_EQ(Evaluate(ease, -2), 0) << entry.name;
    EXPECT_EQ(Evaluate(ease, 3), 1) << entry.name;
    // Every in-out ease is symmetric about its middle.
    if (entry.name.starts_with("InOut")) {
      EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-6f) << entry.name;
      EXPECT_NEAR(Evaluate(ease, 0.3f) + Evaluate(ease, 0.7f), 1, 1e-5f) << entry.name;
    }
  }
}

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsTheEndsOutside) {
  const AnimationCurve easeInOut = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(easeInOut.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(easeInOut.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
  EXPECT_FLOAT_EQ(easeInOut.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(easeInOut.Evaluate(2), 1);

  // From value 2 at time 0 to value 6 at time 2 is a slope of 2, so half a second in gives 2 + 1 =
  // 3.
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 2, 2, 6).Evaluate(0.5f), 3);

  // Rising at slope 1, back down arriving at slope -1: s - s^2, scaled by the segment's length of 2.
  const AnimationCurve hill({{0, 0, 0, 1}, {2, 0, -1, 0}});
  // Time 1 is s = 0.5, so s - s^2 = 0.25, and times the length of 2 that is 0.5. Without the
  // scaling by length the slopes would be wrong for any segment not one second long.
  EXPECT_FLOAT_EQ(hill.Evaluate(1), 0.5f);

  // Three keys: each segment uses its own pair.
  AnimationCurve steps({{0, 0, 0, 0}, {1, 1, 0, 0}});
  steps.AddKey({2, 3, 0, 0});
  EXPECT_FLOAT_EQ(steps.Evaluate(1.5f), 2);

  // An infinite leaving slope makes a step: the left key's value holds right up to the next key,
  // with no blending towards 9.
  const AnimationCurve step({{0, 5, 0, INFINITY}, {1, 9, 0, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 5);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

TEST(AnimationCurve, ReadsAndWritesItsKeysAsJsonInTimeOrder) {
  // The keys are deliberately out of time order and leave out their slopes; reading has to sort
  // them and accept the missing fields.
  const auto data = nlohmann::json::parse(R"({"keys": [{"time": 1, "value": 2}, {"time": 0, "value": 0}]})");
  AnimationCurve curve;
  JsonReader(data, "Settings/Curve.json", "curve").ReadRecord(curve);
  ASSERT_EQ(curve.keys().size(), 2u);
  EXPECT_EQ(curve.keys()[0].time, 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);

  nlohmann::json out;
  JsonWriter(out).WriteRecord(curve);
  AnimationCurve copy;
  JsonReader(out, "copy", "curve").ReadRecord(copy);
  // Compared at a quarter because equal slopes cancel out at the middle of a segment, where a copy
  // that had lost them could still match.
  EXPECT_FLOAT_EQ(copy.Evaluate(0.25f), curve.Evaluate(0.25f));
  EXPECT_EQ(out["keys"][1]["value"], 2);
}

TEST(AnimationCurve, BadKeyDataNamesTheFileAndTheField) {
  const auto data = nlohmann::json::parse(R"({"keys": [{"time": "soon"}]})");
  AnimationCurve curve;
  // Caught by hand because the message itself is checked: it has to name both the file and the
  // field.
  try {
    JsonReader(data, "Settings/Curve.json", "curve").ReadRecord(curve);
    FAIL() << "a text time was accepted";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("Settings/Curve.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("time"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace engine
