// Paths and their waypoint events, and callbacks that destroy, deactivate or re-tween their own target.
#include <glm/geometric.hpp>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

struct Reached {
  int index;
  glm::vec3 at;  // where the target stood when told
  friend bool operator==(const Reached&, const Reached&) = default;
};

// From the origin: 1 along x, 1 more along x, 2 up y; 4 units in all.
const std::vector<glm::vec3> kPath = {{1, 0, 0}, {2, 0, 0}, {2, 2, 0}};

TEST_F(TweenTest, ALongFrameReportsEveryWaypointItPassedInOrderWithTheTargetOnEachPoint) {
  Transform& t = MakeTransform();
  std::vector<Reached> reached;
  bool completed = false;
  tween::MovePath(t, kPath, 0.2f)
      .SetEase(Ease::Linear)
      .OnWaypoint([&](int i) {
        EXPECT_FALSE(completed);
        reached.push_back({i, t.position()});
      })
      .OnComplete([&] { completed = true; });
  Advance(0.25);
  const std::vector<Reached> expected = {{0, {0, 0, 0}}, {1, kPath[0]}, {2, kPath[1]}, {3, kPath[2]}};
  EXPECT_EQ(reached, expected);
  EXPECT_TRUE(completed);
  EXPECT_EQ(t.position(), kPath[2]);
}

TEST_F(TweenTest, APathMovesAtAnEvenSpeedAndReportsEachPointWhenReached) {
  Transform& t = MakeTransform();
  std::vector<int> reached;
  tween::MovePath(t, kPath, 1).SetEase(Ease::Linear).OnWaypoint([&](int i) { reached.push_back(i); });
  EXPECT_TRUE(reached.empty());  // not even waypoint 0 inside the call that makes it
  Advance(0.125);
  EXPECT_EQ(reached, (std::vector<int>{0}));
  EXPECT_FLOAT_EQ(t.position().x, 0.5f);
  Advance(0.125);
  EXPECT_EQ(reached, (std::vector<int>{0, 1}));
  Advance(0.25);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
  Advance(0.25);
  EXPECT_FLOAT_EQ(t.position().y, 1);
  EXPECT_EQ(reached.size(), 3u);
  Advance(0.25);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TweenTest, SpeedBasedRelativeAndLoopedPaths) {
  Transform& t = MakeTransform();
  t.SetPosition({10, 0, 0});
  Tween path = tween::MovePath(t, kPath, 8).SetSpeedBased().SetRelative().SetEase(Ease::Linear);
  Advance(0.25);
  EXPECT_FLOAT_EQ(path.Duration(), 0.5f);  // 4 units at 8 a second
  EXPECT_EQ(t.position(), glm::vec3(12, 0, 0));
  Advance(0.25);
  EXPECT_EQ(t.position(), glm::vec3(12, 2, 0));

  // Every forward play reports from 0 again; a long frame over the loop's end keeps the order.
  std::vector<int> reached;
  Transform& looped = MakeTransform("looped");
  tween::MovePath(looped, kPath, 0.2f).SetLoops(2).OnWaypoint([&](int i) { reached.push_back(i); });
  Advance(0.25);
  Advance(0.25);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
}

// A car-like owner: it drives along a path and, from its callbacks, may destroy or deactivate itself or
// replace its own tween.
class Driver : public Component {
 public:
  enum class Act {
    Nothing,
    DestroyAtWaypoint,
    DestroyInUpdate,
    DestroyAtComplete,
    DeactivateAtWaypoint,
    Replace
  };

  void Drive(Act what) {
    act = what;
    tween = tween::MovePath(transform(), kPath, 0.5f)
                .SetEase(Ease::Linear)
                .OnWaypoint(Delegate<void(int)>(this, &Driver::OnWaypoint))
                .OnUpdate(Delegate<void()>(this, &Driver::OnUpdate))
                .OnComplete(Delegate<void()>(this, &Driver::OnComplete));
    // A second tween on the same target, later in the walk: it must stop silently too.
    tween::Scale(transform(), 2, 1).OnComplete(Delegate<void()>(this, &Driver::OnComplete));
  }

  void OnWaypoint(int i) {
    ++*waypoints;
    if (i != 1) return;
    if (act == Act::DestroyAtWaypoint) Destroy(&gameObject());
    if (act == Act::DeactivateAtWaypoint) gameObject().SetActive(false);
    if (act == Act::Replace) {
      tween.Kill();
      tween = tween::MoveX(transform(), -1, 0.5f).OnComplete(Delegate<void()>(this, &Driver::OnComplete));
    }
  }
  void OnUpdate() {
    if (act == Act::DestroyInUpdate) Destroy(&gameObject());
  }
  void OnComplete() {
    ++*completions;
    if (act == Act::DestroyAtComplete) Destroy(&gameObject());
  }

  Act act = Act::Nothing;
  Tween tween;
  int* waypoints = nullptr;
  int* completions = nullptr;
};

TEST_F(TweenTest, CallbacksThatDestroyDeactivateOrReTweenTheirOwnTargetAreClean) {
  struct Case {
    Driver::Act act;
    int waypoints;    // reported before the frames run out
    int completions;  // of the path, the scale and any replacement
    bool alive;
  };
  const Case cases[] = {
      {Driver::Act::DestroyAtWaypoint, 2, 0, false},
      {Driver::Act::DestroyInUpdate, 3, 0, false},
      {Driver::Act::DestroyAtComplete, 4, 1, false},
      {Driver::Act::DeactivateAtWaypoint, 4, 2, true},
      {Driver::Act::Replace, 2, 2, true},
  };
  for (const Case& c : cases) {
    int waypoints = 0;
    int completions = 0;
    GameObject& car = world.CreateObject("car");
    Ref<GameObject> carRef(car);
    Ref<Driver> driver = car.AddComponent<Driver>();
    driver->waypoints = &waypoints;
    driver->completions = &completions;
    driver->Drive(c.act);
    // A long first frame passes waypoints 0, 1 and 2 together.
    Advance(0.3);
    AdvanceFrames(8, 0.25);
    EXPECT_EQ(waypoints, c.waypoints) << static_cast<int>(c.act);
    EXPECT_EQ(completions, c.completions) << static_cast<int>(c.act);
    EXPECT_EQ(static_cast<bool>(carRef), c.alive) << static_cast<int>(c.act);
    EXPECT_EQ(runner.activeCount(), 0u) << static_cast<int>(c.act);
    if (carRef) Destroy(carRef);
  }
}

}  // namespace
}  // namespace engine
