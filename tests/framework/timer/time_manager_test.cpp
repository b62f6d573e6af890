/*
 * Runs TimeManager's timers in a stepped engine and checks when they fire, in what order, and how
 * they end. A timer belongs to an owner object and stays listed until it finishes, is removed or
 * loses its owner, at which point its exit callback runs. Most tests note callbacks in `heard`, so
 * comparing one vector checks both which ran and their order.
 */
#include "framework/timer/time_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "tests/support/test_engine.h"

namespace {

struct TimeManagerTest : ::testing::Test {
  tests::TestEngine t;
  // Member initialisers run in declaration order, so the engine above exists before these objects
  // are created.
  engine::Ref<TimeManager> time = engine::GameObject::Create("Services")->AddComponent<TimeManager>();
  engine::Ref<engine::GameObject> owner = engine::GameObject::Create("Owner");
  std::vector<std::string> heard;
  Timer::Callback Note(const std::string& what) {
    // `what` is captured by value because the callback runs long after the argument is gone.
    return [this, what] { heard.push_back(what); };
  }
};

TEST_F(TimeManagerTest, LoopsFireAtIntervalsThenDisposeOnce) {
  std::vector<double> firedAt;
  auto timer = time->Create(*owner, 1.0f, false, Note("exit"));
  timer->Loops(5).Invoke([&] { firedAt.push_back(engine::Time::time()); });
  t.RunFor(6.0, 10);
  ASSERT_EQ(firedAt.size(), 5u);
  // A firing waits for the first frame at or after its due time, so the gaps may be off by about a
  // frame.
  for (size_t i = 1; i < firedAt.size(); ++i) EXPECT_NEAR(firedAt[i] - firedAt[i - 1], 1.0, 0.11);
  EXPECT_EQ(heard, (std::vector<std::string>{"exit"}));
  EXPECT_EQ(t.log().Count("Timer disposed."), 1u);
  EXPECT_TRUE(time->updateTimers().empty());
}

TEST_F(TimeManagerTest, PausingMovesTheNextFiringByThePausedSpan) {
  auto timer = time->Create(*owner, 1.0f, false, Note("done"));
  t.RunFor(0.5, 10);
  time->PauseTimer(timer);
  time->PauseTimer(nullptr);  // no timer: nothing
  const float interval = timer->interval;
  t.RunFor(3.0, 10);
  timer->Pause();  // paused already: nothing
  EXPECT_EQ(timer->interval, interval);
  time->ResumeTimer(timer);
  time->ResumeTimer(nullptr);
  timer->Resume();  // running: nothing
  // Pausing leaves `interval` alone, and resuming adds the three paused seconds to it. The timer
  // has then run for 0.5 s: another 0.4 s makes 0.9 and stays silent, and 0.2 s more passes the 1
  // s mark.
  EXPECT_NEAR(timer->interval - interval, 3.0, 1e-3);
  t.RunFor(0.4, 10);
  EXPECT_TRUE(heard.empty());
  t.RunFor(0.2, 10);
  EXPECT_EQ(heard, (std::vector<std::string>{"done"}));
}

TEST_F(TimeManagerTest, AGoneOwnerDisposesEvenAPausedTimer) {
  auto timer = time->Create(*owner, 5.0f, false, Note("exit"));
  timer->Pause();
  // The owner is checked even for a timer that is paused, so one step is enough to end it.
  engine::Destroy(owner);
  t.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"exit"}));
  EXPECT_FALSE(timer->listed());
}

TEST_F(TimeManagerTest, AWalkStaysSoundWhileTimersDisposeEachOther) {
  // Walked from the last to the first: third, then second (which disposes first), then first.
  std::shared_ptr<Timer> first, second, third;
  first = time->Create(*owner, 0.1f, false, Note("exit first"));
  first->Loops(-1).Invoke(Note("first"));
  second = time->Create(*owner, 0.1f);
  second->Loops(-1).Invoke([&] {
    heard.emplace_back("second");
    // Runs the exit of `first` at once, before the walk reaches it, which is why "first" itself is
    // never heard.
    time->RemoveTimer(first);
    time->Create(*owner, 0.0f)->Loops(-1).Invoke(Note("new"));  // first ticked by the next walk
  });
  third = time->Create(*owner, 0.1f);
  third->Loops(-1).Invoke(Note("third"));
  t.Step(0.2);
  EXPECT_EQ(heard, (std::vector<std::string>{"third", "second", "exit first"}));
  heard.clear();
  t.Step(0.2);
  // The timer added during the last walk stands at the end of the list and so is ticked first.
  // This walk's `second` adds one more, which again has to wait, so "new" appears once.
  EXPECT_EQ(heard, (std::vector<std::string>{"new", "third", "second"}));
}

TEST_F(TimeManagerTest, ATimerMayDisposeItselfFromItsOwnTick) {
  std::shared_ptr<Timer> self = time->Create(*owner);
  int ticks = 0;
  // The callback captures `self` by reference, which holds because the local outlives the frames
  // run below.
  self->Invoke([&] {
    ++ticks;
    time->RemoveTimer(self);
  });
  t.RunFrames(3);
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(time->updateTimers().empty());
}

TEST_F(TimeManagerTest, ClearAllRunsEveryExitOnceAndEmptiesBothLists) {
  engine::Ref<engine::GameObject> gone = engine::GameObject::Create("Gone");
  time->Create(*owner, 1.0f, false, Note("a"));
  time->Create(*gone, 1.0f, false, Note("gone"));  // swept out by the first disposal, exited all the same
  time->Create(*owner, 1.0f, true, Note("b"));
  time->Create(*owner, 1.0f, false, Note("c"));
  engine::Destroy(gone);
  time->ClearAllTimers();
  // The frame timers exit in creation order, then the physics timer, which is why "b" comes last
  // although it was made before "c".
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "gone", "c", "b"}));
  EXPECT_TRUE(time->updateTimers().empty());
  EXPECT_TRUE(time->fixedUpdateTimers().empty());

  // A timer made by an exit callback while clearing is kept and runs.
  time->Create(*owner, 1.0f, false, [&] { time->Create(*owner, 0.5f, false, Note("made while clearing")); });
  time->ClearAllTimers();
  // The one timer left is the one made by the exit callback.
  EXPECT_EQ(time->updateTimers().size(), 1u);
  t.RunFor(0.6, 10);
  EXPECT_EQ(heard.back(), "made while clearing");
}

TEST_F(TimeManagerTest, RepeatTimersFireEveryFrameAndPhysicsTimersEveryStep) {
  int frames = 0, steps = 0;
  time->Create(*owner)->Invoke([&] { ++frames; });
  time->Create(*owner, true)->Invoke([&] { ++steps; });
  t.RunFrames(5, 0.02);
  EXPECT_EQ(frames, 5);
  // Physics steps need not line up with frames, so the last one may still be due when the fifth
  // frame ends.
  EXPECT_GE(steps, 4);
  EXPECT_LE(steps, 5);
}

TEST_F(TimeManagerTest, UnscaledTimersIgnoreTheTimeScale) {
  auto scaled = time->Create(*owner, 1.0f, false, Note("scaled"));
  auto real = time->Create(*owner, 1.0f, false, Note("real"));
  real->Unscale();
  engine::Time::SetTimeScale(0.25f);
  // At a scale of 0.25, 1.2 s of real time is 0.3 s of scaled time: enough for the unscaled timer,
  // too little for the other.
  t.RunFor(1.2, 10);
  EXPECT_EQ(heard, (std::vector<std::string>{"real"}));
  // The time scale is global and would carry over into later tests.
  engine::Time::SetTimeScale(1);
}

}  // namespace
