// When tweens start, advance, loop and end; and that a killed tween never completes.
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

using tween::Runner;

// Makes a zero-length tween in Update, and looks for its completion inside the call and in LateUpdate.
class ZeroLengthMaker : public Component {
 public:
  void Update() override {
    if (made) return;
    made = true;
    madeInFrame = Time::frameCount();
    tween::Move(transform(), {5, 0, 0}, 0).OnComplete(Delegate<void()>(this, &ZeroLengthMaker::Completed));
    completedInsideTheCall = completions > 0;
  }
  void LateUpdate() override {
    if (completions > 0 && completedBeforeLateUpdate < 0) completedBeforeLateUpdate = Time::frameCount();
  }
  void Completed() { ++completions; }

  bool made = false;
  int64_t madeInFrame = -1;
  bool completedInsideTheCall = true;
  int64_t completedBeforeLateUpdate = -1;
  int completions = 0;
};

TEST_F(TweenTest, AZeroLengthTweenCompletesInTheNextTweensPhaseNeverInsideTheCallThatMakesIt) {
  // Made in Update: the tweens phase of the same frame completes it, before LateUpdate.
  Ref<ZeroLengthMaker> maker = world.CreateObject("maker").AddComponent<ZeroLengthMaker>();
  Advance(0.1);
  Advance(0.1);
  EXPECT_FALSE(maker->completedInsideTheCall);
  EXPECT_EQ(maker->completedBeforeLateUpdate, maker->madeInFrame);
  EXPECT_EQ(maker->completions, 1);
  EXPECT_EQ(maker->transform().position().x, 5);

  // Made between frames, and made by a completion inside the tweens phase: each waits for the next phase.
  Transform& t = MakeTransform();
  std::vector<int64_t> completedAt;
  Tween chained;
  Tween first = tween::Move(t, {1, 0, 0}, 0).OnComplete([&] {
    completedAt.push_back(Time::frameCount());
    chained = tween::Move(t, {2, 0, 0}, 0).OnComplete([&] { completedAt.push_back(Time::frameCount()); });
    EXPECT_EQ(completedAt.size(), 1u);
  });
  EXPECT_TRUE(first.IsActive());
  EXPECT_EQ(t.position().x, 0);
  Advance(0.1);
  ASSERT_EQ(completedAt.size(), 1u);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(chained.IsActive());
  EXPECT_EQ(t.position().x, 1);
  Advance(0.1);
  ASSERT_EQ(completedAt.size(), 2u);
  EXPECT_EQ(completedAt[1], completedAt[0] + 1);
  EXPECT_EQ(t.position().x, 2);
}

TEST_F(TweenTest, ATweenRunsForItsDurationOfGameTimeFromTheMomentItIsMade) {
  Transform& t = MakeTransform();
  int completions = 0;
  Tween move = tween::Move(t, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  AdvanceFrames(3, 0.25);
  EXPECT_FLOAT_EQ(t.position().x, 0.75f);
  EXPECT_TRUE(move.IsPlaying());
  Advance(0.25);
  EXPECT_FLOAT_EQ(t.position().x, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(move.IsActive());
  AdvanceFrames(2, 0.25);
  EXPECT_EQ(completions, 1);
}

// Makes a one-second move in its first Update.
class SecondMaker : public Component {
 public:
  void Update() override {
    if (!move.IsActive() && !made) move = tween::MoveX(transform(), 1, 1).SetEase(Ease::Linear);
    made = true;
  }
  Tween move;
  bool made = false;
};

TEST_F(TweenTest, ATweenMadeInUpdateCountsOnlyTheTimeAfterThatFrame) {
  Ref<SecondMaker> maker = world.CreateObject("maker").AddComponent<SecondMaker>();
  Advance(0.25);  // made in this frame's Update: this frame's time was spent before it
  EXPECT_EQ(maker->transform().position().x, 0);
  AdvanceFrames(3, 0.25);
  EXPECT_FLOAT_EQ(maker->transform().position().x, 0.75f);
  EXPECT_TRUE(maker->move.IsActive());
  Advance(0.25);
  EXPECT_FALSE(maker->move.IsActive());
}

TEST_F(TweenTest, ACallbackMaySetItsOwnSlotAnewWhileItRuns) {
  Transform& t = MakeTransform();
  std::vector<int> calls;
  const std::vector<int> bulk(32, 7);  // a capture too big to sit inside the callback's own storage
  Tween move = tween::MoveX(t, 1, 1);
  move.OnUpdate([&, bulk, move] {
    calls.push_back(bulk[0]);
    move.OnUpdate([&] { calls.push_back(2); });
    calls.push_back(bulk[31]);
  });
  AdvanceFrames(2, 0.25);
  EXPECT_EQ(calls, (std::vector<int>{7, 7, 2}));
}

TEST_F(TweenTest, AKilledTweenNeverCompletesAndStaysWhereItWasKilled) {
  Transform& t = MakeTransform();
  int completions = 0;
  int kills = 0;
  Tween move = tween::Move(t, {1, 0, 0}, 1).SetEase(Ease::Linear);
  move.OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
  AdvanceFrames(2, 0.25);
  move.Kill();
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(kills, 1);
  AdvanceFrames(4, 0.25);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FLOAT_EQ(t.position().x, 0.5f);

  // Killed before it started, even at zero length; and killed by its target.
  tween::Move(t, {9, 0, 0}, 0).OnComplete([&] { ++completions; }).Kill();
  tween::Scale(t, 2, 0).OnComplete([&] { ++completions; });
  tween::Rotate(t, glm::vec3(0, 0, 90), 0.5f).OnComplete([&] { ++completions; });
  Tween other = tween::Move(MakeTransform("other"), {1, 1, 0}, 0.5f);
  EXPECT_TRUE(tween::IsTweening(t));
  EXPECT_EQ(tween::KillTweensOf(t), 2);
  EXPECT_FALSE(tween::IsTweening(t));
  AdvanceFrames(3, 0.25);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(t.localScale().x, 1);
  EXPECT_FALSE(other.IsActive());  // it completed: the kill was not its
}

TEST_F(TweenTest, CompletingJumpsToTheEndOnceAndKillWithCompleteDoesTheSame) {
  Transform& t = MakeTransform();
  int completions = 0;
  Tween move = tween::Move(t, {4, 0, 0}, 1).SetDelay(5).OnComplete([&] { ++completions; });
  move.Complete();
  EXPECT_EQ(t.position().x, 4);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(move.IsActive());
  move.Complete();
  EXPECT_EQ(completions, 1);

  tween::Move(t, {0, 0, 0}, 1).OnComplete([&] { ++completions; }).Kill(true);
  EXPECT_EQ(t.position().x, 0);
  EXPECT_EQ(completions, 2);

  // Completing from inside its own update finishes it there, once.
  Tween self;
  self = tween::Move(t, {3, 0, 0}, 1).OnUpdate([&] { self.Complete(); }).OnComplete([&] { ++completions; });
  Advance(0.25);
  EXPECT_EQ(t.position().x, 3);
  EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZeroAndScaledOnesWait) {
  Transform& scaled = MakeTransform("scaled");
  Transform& real = MakeTransform("real");
  bool called = false;
  Time::SetTimeScale(0);
  tween::MoveX(scaled, 1, 0.5f).SetEase(Ease::Linear);
  tween::MoveX(real, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  tween::DelayedCall(0.75f, [&] { called = true; }).SetUpdate(true);
  Advance(0.25);
  EXPECT_EQ(scaled.position().x, 0);
  EXPECT_FLOAT_EQ(real.position().x, 0.5f);
  AdvanceFrames(2, 0.25);
  EXPECT_TRUE(called);
  EXPECT_EQ(scaled.position().x, 0);

  Time::SetTimeScale(2);
  Advance(0.125);
  EXPECT_FLOAT_EQ(scaled.position().x, 0.5f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsTakenWhenTheDelayEnds) {
  Transform& t = MakeTransform();
  int starts = 0;
  tween::MoveX(t, 2, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
  Advance(0.25);
  t.SetPosition({1, 0, 0});  // moved by someone else during the delay
  Advance(0.25);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(t.position().x, 1);
  Advance(0.25);
  EXPECT_FLOAT_EQ(t.position().x, 1.5f);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, PausedTweensHoldUntilPlayedAgain) {
  Transform& t = MakeTransform();
  Tween move = tween::MoveX(t, 1, 1).SetEase(Ease::Linear);
  Advance(0.25);
  move.Pause();
  EXPECT_TRUE(move.IsActive());
  EXPECT_FALSE(move.IsPlaying());
  AdvanceFrames(8, 0.25);
  EXPECT_FLOAT_EQ(t.position().x, 0.25f);
  move.Play();
  Advance(0.25);
  EXPECT_FLOAT_EQ(t.position().x, 0.5f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForthThenCompleteOnce) {
  Transform& restart = MakeTransform("restart");
  Transform& yoyo = MakeTransform("yoyo");
  Transform& endless = MakeTransform("endless");
  int completions = 0;
  tween::MoveX(restart, 1, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completions; });
  tween::MoveX(yoyo, 1, 0.5f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
    ++completions;
  });
  Tween forever = tween::MoveX(endless, 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
  Advance(0.25);
  Advance(0.25);
  Advance(0.125);
  EXPECT_FLOAT_EQ(restart.position().x, 0.25f);
  EXPECT_FLOAT_EQ(yoyo.position().x, 0.5625f);  // InQuad of 0.75 on the way back
  Advance(0.25);
  Advance(0.25);  // 1.125 s: past both ends of the yoyo, into the restart's third loop
  EXPECT_EQ(yoyo.position().x, 0);
  EXPECT_FLOAT_EQ(restart.position().x, 0.25f);
  EXPECT_EQ(completions, 1);
  Advance(0.25);
  Advance(0.125);
  EXPECT_EQ(restart.position().x, 1);
  EXPECT_EQ(completions, 2);

  EXPECT_TRUE(forever.IsActive());
  Advance(0.125);  // 1.625 s: an eighth of a second into the fourth loop
  forever.Complete();
  EXPECT_EQ(endless.position().x, 1);
  EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, HandlesOfAnotherWorldOrAGoneRunnerReadAsInactive) {
  Transform& t = MakeTransform();
  Tween move = tween::MoveX(t, 1, 1);
  {
    World other;
    Runner otherRunner(other);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(tween::MoveX(other.CreateObject("o").transform(), 1, 1) == move);
  }
  EXPECT_TRUE(move.IsActive());
  EXPECT_EQ(runner.activeCount(), 1u);
}

}  // namespace
}  // namespace engine
