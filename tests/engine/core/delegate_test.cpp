/*
 * Checks how delegates compare and how a DelegateList behaves when its targets are destroyed or
 * when the list changes while it is being invoked. Listeners are components in a real world, so
 * that Destroy ends them as it would in a scene.
 */
#include <gtest/gtest.h>

#include "engine/core/delegate_list.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class Listener : public Component {
 public:
  int heard = 0;
  void Hear(int n) { heard += n; }
  void Other(int) {}
};

struct DelegateTest : ::testing::Test {
  World world;
  DelegateTest() { world.CreateScene("Test", 0); }
  Ref<Listener> Make() { return world.CreateObject("l").AddComponent<Listener>(); }
};

TEST_F(DelegateTest, ComparesByTargetAndOperation) {
  Ref<Listener> a = Make(), b = Make();
  using D = Delegate<void(int)>;
  EXPECT_EQ(D(a.get(), &Listener::Hear), D(a.get(), &Listener::Hear));
  EXPECT_FALSE(D(a.get(), &Listener::Hear) == D(b.get(), &Listener::Hear));
  EXPECT_FALSE(D(a.get(), &Listener::Hear) == D(a.get(), &Listener::Other));
}

TEST_F(DelegateTest, IsSkippedOnceItsTargetIsGone) {
  Ref<Listener> a = Make();
  DelegateList<int> list;
  list.Add({a.get(), &Listener::Hear});
  list.Invoke(2);
  EXPECT_EQ(a->heard, 2);
  Destroy(a);
  list.Invoke(2);  // must not touch the destroyed listener
  EXPECT_EQ(list.Count(), 0u);
}

TEST_F(DelegateTest, AddedDuringADispatchWaitsForTheNextAndRemovedIsNotCalled) {
  Ref<Listener> a = Make(), b = Make(), c = Make();
  DelegateList<int> list;
  Delegate<void(int)> hearB(b.get(), &Listener::Hear);
  // Runs first in the dispatch, adding c and removing b before b's turn comes. In the second
  // Invoke it adds c once more, but that entry waits again, so c has heard 1 and not 2.
  list.Add(Delegate<void(int)>::Bind(*a, [&](int) {
    list.Add({c.get(), &Listener::Hear});
    list.Remove(hearB);
  }));
  list.Add(hearB);
  list.Invoke(1);
  EXPECT_EQ(b->heard, 0);
  EXPECT_EQ(c->heard, 0);
  list.Invoke(1);
  EXPECT_EQ(c->heard, 1);
}

}  // namespace
}  // namespace engine
