/*
 * Checks coroutine routines and timed calls on components: when they run, and what ends them. The
 * fixture owns a World, a clock and one Runner component; a test starts a routine or a call on a
 * component and moves time on with Frame. Routines record their progress in the component's
 * journal, and routineCount shows whether the world still holds any.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace engine {
namespace {

class Runner : public Component {
 public:
  // Kept outside the component, so that a test can read it after the component is freed.
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  // Bound to the journal above, which must stay declared first because members are initialised in
  // that order. This reference goes away with the component; only a copy of the shared pointer
  // outlives it.
  std::vector<std::string>& steps = *journal;

  Routine Inner() {
    steps.emplace_back("inner begins");
    co_await NextFrame();
    steps.emplace_back("inner ends");
  }
  Routine Outer() {
    steps.emplace_back("outer begins");
    Routine inner = Inner();
    co_await std::move(inner);
    steps.emplace_back("outer after inner");
    co_await Wait(1.0f);
    steps.emplace_back("outer after a second");
  }
  Routine DeactivateSelf() {
    co_await NextFrame();
    // Deactivating does not cut the routine off here: it runs on to its next co_await and is not
    // resumed after that.
    gameObject().SetActive(false);
    steps.emplace_back("still running after deactivating");
    co_await NextFrame();
    steps.emplace_back("never");
  }
  Routine DestroySelf() {
    co_await NextFrame();
    Destroy(&gameObject());
    // This reaches a member after Destroy, so the component has to stay allocated until the
    // routine next suspends.
    steps.emplace_back("still running after destroying");
    co_await NextFrame();
    steps.emplace_back("never");
  }
};

struct RoutineTest : ::testing::Test {
  World world;
  double now = 0;
  Ref<Runner> runner;
  RoutineTest() {
    world.CreateScene("Test", 0);
    runner = world.CreateObject("runner").AddComponent<Runner>();
  }
  // World::Frame wants the time reached, so the step is added to a running clock; the first call
  // with the default passes 0.1.
  void Frame(double dt = 0.1) { world.Frame(now += dt); }
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndAwaitsNestedRoutines) {
  Routine r = runner->Outer();
  runner->StartRoutine(std::move(r));
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer begins", "inner begins"}));
  Frame();
  Frame();
  EXPECT_EQ(runner->steps.back(), "outer after inner");
  // The clock stands at 0.2 when the one-second wait is pending. Nine frames bring it to 1.1, too
  // early; the tenth brings it to 1.2 and the wait ends.
  for (int i = 0; i < 9; ++i) Frame();
  EXPECT_EQ(runner->steps.back(), "outer after inner");
  Frame();
  EXPECT_EQ(runner->steps.back(), "outer after a second");
  EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedFromInside) {
  Routine r = runner->DeactivateSelf();
  runner->StartRoutine(std::move(r));
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"still running after deactivating"}));
  EXPECT_EQ(world.routineCount(), 0u);
  EXPECT_EQ(runner->StartRoutine(runner->DeactivateSelf()), 0u) << "an inactive object starts no routine";
}

TEST_F(RoutineTest, DestroyingItsOwnObjectFromInsideIsClean) {
  Routine r = runner->DestroySelf();
  runner->StartRoutine(std::move(r));
  // Copied before the frame, because runner reads as null after it and could no longer lead to the
  // journal.
  auto steps = runner->journal;
  Frame();
  EXPECT_FALSE(runner);
  EXPECT_EQ(steps->back(), "still running after destroying");
  Frame();
  Frame();
  EXPECT_EQ(world.routineCount(), 0u);
}

class Caller : public Component {
 public:
  int calls = 0;
  void Tick() {
    ++calls;
    if (calls == 3) Destroy(&gameObject());
  }
};

TEST_F(RoutineTest, TimedCallsRepeatGoOnWhileInactiveAndDieWithTheirTarget) {
  Ref<Caller> caller = world.CreateObject("caller").AddComponent<Caller>();
  // First due at 0.25, then every 0.5: 0.75 and 1.25. The frames below reach 0.3 (one call), 0.55
  // (still one), 0.8 (two), 1.1 (still two) and 1.4 (the third, which destroys the object).
  caller->InvokeRepeating(&Caller::Tick, 0.25f, 0.5f);
  EXPECT_TRUE(caller->IsInvoking(&Caller::Tick));
  caller->gameObject().SetActive(false);
  Frame(0.3);
  EXPECT_EQ(caller->calls, 1);
  Frame(0.25);
  EXPECT_EQ(caller->calls, 1);
  Frame(0.25);
  EXPECT_EQ(caller->calls, 2);
  Frame(0.3);
  Frame(0.3);
  EXPECT_FALSE(caller) << "destroyed on the third call";
  Frame(0.3);
}

TEST_F(RoutineTest, CancelInvokeStopsOnlyTheNamedCall) {
  Ref<Caller> caller = world.CreateObject("caller").AddComponent<Caller>();
  caller->Invoke(&Caller::Tick, 0.2f);
  caller->CancelInvoke(&Caller::Tick);
  // The call was due at 0.2, so this frame would have made it had it not been cancelled.
  Frame(0.3);
  EXPECT_EQ(caller->calls, 0);
  EXPECT_FALSE(caller->IsInvoking(&Caller::Tick));
}

}  // namespace
}  // namespace engine
