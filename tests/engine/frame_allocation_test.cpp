// Work done every frame allocates nothing once it is warm: the tween runner, and a preference written every
// frame. Counted by replacing the global allocation functions of this test program, which only count and
// pass on to malloc.
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/platform/prefs.h"
#include "tests/engine/tween/tween_fixture.h"
#include "tests/support/temp_folder.h"

namespace {
// The replacement serves the whole test program, threads of other tests included.
std::atomic<long> allocations = 0;

void* CountedAllocation(std::size_t size) noexcept {
  ++allocations;
  return std::malloc(size ? size : 1);
}
}  // namespace

// Every plain form is replaced, so that each allocation and its release meet in malloc and free.
void* operator new(std::size_t size) {
  if (void* p = CountedAllocation(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = CountedAllocation(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
// The compiler flags a free of memory that came from operator new (it sees such pairs once inlined, as under
// the thread sanitizer), though the operator new above took that memory from malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace engine {
namespace {

class Counter : public Component {
 public:
  void Tick() { ++ticks; }
  void Reached(int) { ++ticks; }
  int ticks = 0;
};

// One of every kind, with callbacks, all running for a second.
void MakeEveryKind(GameObject& go, Counter& counter, const std::vector<glm::vec3>& path, float& value) {
  Transform& t = go.transform();
  const Delegate<void()> tick(&counter, &Counter::Tick);
  tween::Move(t, {1, 2, 0}, 1).OnUpdate(tick).OnComplete(tick);
  tween::MovePath(t, path, 1)
      .SetEase(Ease::Linear)
      .OnWaypoint(Delegate<void(int)>(&counter, &Counter::Reached));
  tween::Jump(t, {3, 0, 0}, 1, 2, 1).SetLoops(2, LoopType::Yoyo);
  tween::Scale(t, 2, 1).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
  tween::Rotate(t, glm::vec3(0, 0, 90), 1).SetUpdate(true);
  tween::ShakePosition(t, 1);
  tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1, 1).SetTarget(go);
  tween::DelayedCall(1, tick);
}

TEST_F(TweenTest, AWarmRunnerAllocatesNothingPerFrame) {
  GameObject& go = world.CreateObject("busy");
  Ref<Counter> counter = go.AddComponent<Counter>();
  const std::vector<glm::vec3> path = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
  float value = 0;
  // The first round grows the pool; the second reuses it.
  for (int round = 0; round < 2; ++round) {
    const long beforeMaking = allocations;
    for (int i = 0; i < 20; ++i) MakeEveryKind(go, *counter, path, value);
    EXPECT_GT(allocations, beforeMaking);  // the count sees allocations: making tweens stores callbacks
    const long before = allocations;
    AdvanceFrames(90, 1.0 / 30);  // three seconds: every tween runs, loops and completes
    const long during = allocations - before;
    if (round == 1) {
      EXPECT_EQ(during, 0);
    }
    EXPECT_EQ(runner.activeCount(), 0u);
  }
  EXPECT_GT(counter->ticks, 20 * 60);
}

// A countdown kept in the preferences is written every frame while the store waits to flush it.
TEST(PrefsAllocation, AValueWrittenEveryFrameAllocatesNothingWhileItWaits) {
  tests::TempFolder folder;
  Prefs prefs(folder.path());
  constexpr std::string_view kKey = "a_countdown_with_a_long_name";
  prefs.SetFloat(kKey, 100);
  const long before = allocations;
  for (int frame = 1; frame <= 60; ++frame) prefs.SetFloat(kKey, 100.0f - float(frame) / 60);
  EXPECT_EQ(allocations - before, 0);
  EXPECT_FLOAT_EQ(prefs.GetFloat(kKey), 99);
}

}  // namespace
}  // namespace engine
