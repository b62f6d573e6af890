// What each kind of tween does to its target, and that each dies with its target.
#include <cmath>
#include <glm/geometric.hpp>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "tests/engine/tween/tween_fixture.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

TEST_F(TweenTest, AxisLocalAndRelativeMovesLeaveTheOtherCoordinatesAlone) {
  Transform& parent = MakeTransform("parent");
  parent.SetPosition({10, 0, 0});
  GameObject& childObject = world.CreateObject("child", &parent);
  Transform& child = childObject.transform();
  // The target is local to the parent, which stands at x = 10, so the child ends at 12 in world
  // space.
  tween::LocalMove(child, {2, 0, 0}, 0.5f).SetEase(Ease::Linear);
  Transform& sideways = MakeTransform("sideways");
  tween::MoveX(sideways, 4, 0.5f).SetEase(Ease::Linear);
  tween::MoveY(sideways, 2, 0.5f).SetEase(Ease::Linear).SetRelative();
  Advance(0.25);
  // Changed halfway through both tweens. Each may write only its own axis; one that wrote back a
  // whole position remembered from its start would undo this 7.
  sideways.SetPosition(sideways.position() + glm::vec3(0, 0, 7));  // someone else's z
  Advance(0.25);
  EXPECT_EQ(child.position(), glm::vec3(12, 0, 0));
  EXPECT_EQ(sideways.position(), glm::vec3(4, 2, 7));
}

TEST_F(TweenTest, AJumpHopsToItsHeightAndLandsOnTheLineAtEachHop) {
  Transform& t = MakeTransform();
  // Two hops of height 3 share 4 units and one second, so each hop covers 2 units in 0.5 s. Its
  // top is at 0.25 s, where x is 1 and y is 3.
  tween::Jump(t, {4, 0, 0}, 3, 2, 1).SetEase(Ease::Linear);
  Advance(0.25);  // the top of the first hop
  EXPECT_FLOAT_EQ(t.position().x, 1);
  EXPECT_FLOAT_EQ(t.position().y, 3);
  Advance(0.25);  // landed between the hops
  EXPECT_NEAR(t.position().y, 0, 1e-5f);
  AdvanceFrames(2, 0.25);
  EXPECT_EQ(t.position(), glm::vec3(4, 0, 0));
}

TEST_F(TweenTest, ScalesAndRotationsReachTheirEndsTheWayTheySay) {
  Transform& t = MakeTransform();
  t.SetLocalEulerAngles({0, 0, -10});
  tween::Scale(t, 3, 0.5f).SetEase(Ease::Linear);
  tween::LocalRotate(t, glm::vec3(0, 0, 10), 0.5f).SetEase(Ease::Linear);  // through 0, not through 180
  Transform& spinner = MakeTransform("spinner");
  // A full turn ends in the orientation it began with, so blending between the two end
  // orientations would not move at all. The check for 180 at half time shows that it really goes
  // round.
  tween::Rotate(spinner, glm::vec3(0, 0, 360), 0.5f).SetEase(Ease::Linear).SetRelative();
  Transform& turner = MakeTransform("turner");
  tween::Rotate(turner, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)), 0.5f).SetEase(Ease::Linear);
  Advance(0.25);
  EXPECT_FLOAT_EQ(t.localScale().x, 2);
  EXPECT_NEAR(t.localEulerAngles().z, 0, 1e-3f);
  // Half a turn can read as 180 or -180, which are the same orientation, hence the absolute value.
  EXPECT_NEAR(std::abs(spinner.eulerAngles().z), 180, 1e-3f);
  EXPECT_NEAR(turner.eulerAngles().z, 45, 1e-3f);
  Advance(0.25);
  EXPECT_EQ(t.localScale(), glm::vec3(3));
  EXPECT_NEAR(t.localEulerAngles().z, 10, 1e-3f);
  EXPECT_NEAR(spinner.eulerAngles().z, 0, 1e-3f);
  EXPECT_NEAR(turner.eulerAngles().z, 90, 1e-3f);
}

TEST_F(TweenTest, AShakeLeavesItsPlaceOrScaleByUpToItsStrengthComesBackAndRepeatsUnderTheSameSeed) {
  struct Case {
    const char* what;
    // A function pointer carries no default arguments, so the call below has to spell out all six.
    Tween (*make)(Transform&, float, float, int, float, bool);
    const glm::vec3& (Transform::*read)() const;
  };
  const Case cases[] = {{"position", &tween::ShakePosition, &Transform::localPosition},
                        {"scale", &tween::ShakeScale, &Transform::localScale}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Makes a fresh transform for each run and samples it 8 times at 0.125 s, so the last sample
    // falls on the end of the one-second shake. Position and scale start at the same value, which
    // lets one centre serve both cases.
    auto shake = [&] {
      Transform& t = MakeTransform("shaken");
      t.SetLocalPosition({5, 5, 0});
      t.SetLocalScale({5, 5, 0});
      c.make(t, 1, 2, 10, 90, false).SetEase(Ease::Linear);
      std::vector<glm::vec3> seen;
      for (int i = 0; i < 8; ++i) {
        Advance(0.125);
        seen.push_back((t.*c.read)());
      }
      const bool scaled = std::string_view(c.what) == "scale";
      EXPECT_EQ(scaled ? t.localPosition() : t.localScale(), glm::vec3(5, 5, 0))
          << "the other property stays";
      return seen;
    };
    // The shake draws from the shared generator, so it is seeded right before each run; any other
    // draw in between would make the two runs differ.
    SharedRandom().Seed(7);
    const std::vector<glm::vec3> first = shake();
    SharedRandom().Seed(7);
    const std::vector<glm::vec3> again = shake();
    EXPECT_EQ(first, again);
    EXPECT_EQ(first.back(), glm::vec3(5, 5, 0));
    float farthest = 0;
    for (const glm::vec3& p : first) farthest = std::max(farthest, glm::distance(p, glm::vec3(5, 5, 0)));
    // The lower bound shows that the target really moved, since a shake that did nothing would
    // pass every other check. The upper one allows a little rounding above the strength.
    EXPECT_GT(farthest, 0.5f);
    EXPECT_LE(farthest, 2.0001f);  // a strength of 2
  }
}

TEST_F(TweenTest, ValuesMoveThroughTheirAccessorsAndOneAxisLeavesTheOther) {
  float alpha = 1;
  glm::vec2 anchored(3, 4);
  tween::Fade([&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.5f).SetEase(Ease::Linear);
  // 0.125 s is a quarter of the duration, where the curve gives 0.15625, so x is 3 - 0.46875 =
  // 2.53125.
  tween::ToAxis([&] { return anchored; }, [&](glm::vec2 v) { anchored = v; }, tween::Axis::X, 0, 0.5f)
      .SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
  Advance(0.125);
  EXPECT_FLOAT_EQ(alpha, 0.75f);
  EXPECT_FLOAT_EQ(anchored.x, 3 - 3 * 0.15625f);  // the curve at a quarter
  // Set between frames. The tween has to read the pair afresh at each step; writing back the y it
  // first saw would return this to 4.
  anchored.y = 9;
  AdvanceFrames(3, 0.125);
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(anchored, glm::vec2(0, 9));
}

// Supplies member functions for delegates, so that a tween can be bound to a component through its
// accessors or callback instead of through a transform.
class Owner : public Component {
 public:
  void Ring() { ++rings; }
  void SetLevel(float v) { level = v; }
  float Level() { return level; }
  int rings = 0;
  float level = 0;
};

TEST_F(TweenTest, EveryKindDiesSilentlyWithItsTarget) {
  GameObject& go = world.CreateObject("owner");
  Ref<Owner> owner = go.AddComponent<Owner>();
  Transform& t = go.transform();
  int completions = 0;
  int kills = 0;
  // Hangs both counters on a tween. It takes the handle by value, and the callbacks still reach
  // the tween behind it.
  auto count = [&](Tween tw) { tw.OnComplete([&] { ++completions; }).OnKill([&] { ++kills; }); };
  const glm::vec3 path[] = {{1, 0, 0}};
  count(tween::Move(t, {1, 0, 0}, 0.5f));
  count(tween::MovePath(t, path, 0.5f));
  count(tween::Jump(t, {1, 0, 0}, 1, 1, 0.5f));
  count(tween::Scale(t, 2, 0.5f));
  count(tween::Rotate(t, glm::vec3(0, 0, 90), 0.5f));
  count(tween::ShakePosition(t, 0.5f));
  count(tween::To(Delegate<float()>(owner.get(), &Owner::Level),
                  Delegate<void(float)>(owner.get(), &Owner::SetLevel), 1, 0.5f));
  // Plain lambdas name no object, so the tween is tied to the object's life explicitly.
  count(tween::To([] { return 0.0f; }, [](float) {}, 1, 0.5f).SetTarget(go));
  tween::DelayedCall(0.5f, Delegate<void()>(owner.get(), &Owner::Ring));
  Tween paused = tween::Scale(t, 3, 0.5f);
  paused.Pause();  // it dies with its target all the same
  count(paused);
  // Nine tweens carry the counters, the paused one included; the delayed call is the tenth and has
  // none, which is why 9 kills are expected below and not 10.
  EXPECT_EQ(runner.activeCount(), 10u);
  Advance(0.25);
  Destroy(&go);
  // Goes well past the 0.5 s durations, so a tween that had outlived its target would have
  // completed by now.
  AdvanceFrames(3, 0.25);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(kills, 9);
  EXPECT_EQ(runner.activeCount(), 0u);
}

TEST_F(TweenTest, BadInputIsALoggedErrorOrAHarmlessTweenNeverACrash) {
  tests::LogCapture log;
  Transform& t = MakeTransform();
  int completions = 0;
  std::vector<int> reached;
  // A negative or NaN duration is logged when the tween is made, and the tween then acts as one of
  // zero length: the next advance puts it at its end and completes it.
  tween::MoveX(t, 2, -1).OnComplete([&] { ++completions; });
  tween::MoveY(t, 3, NAN).OnComplete([&] { ++completions; });
  // A path without points logs no error, moves nothing and reports only waypoint 0, its start.
  tween::MovePath(t, std::span<const glm::vec3>(), 0.25f).OnWaypoint([&](int i) { reached.push_back(i); });
  EXPECT_EQ(log.Count("cannot be played"), 2u);
  Advance(0.25);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(t.position(), glm::vec3(2, 3, 0));
  EXPECT_EQ(reached, (std::vector<int>{0}));

  // A world without a runner: an error, and a handle that does nothing.
  World bare;
  GameObject& go = bare.CreateObject("go");
  // The handle returned here has no tween behind it, yet SetEase, IsActive and Kill must all
  // accept it. The two frames below show that the object stays where it was.
  Tween move = tween::Move(go.transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
  EXPECT_TRUE(log.Contains("no tween runner"));
  EXPECT_FALSE(move.IsActive());
  move.Kill();
  bare.Frame(0);
  bare.Frame(0.25);
  EXPECT_EQ(go.transform().position().x, 0);
}

}  // namespace
}  // namespace engine
