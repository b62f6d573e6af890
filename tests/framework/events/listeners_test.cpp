/*
 * Compares the callback holders of the framework: an observer with named topics, a single listener
 * list, a static event manager and a helper that invokes a callback only if it is set. They differ
 * in how they treat duplicates, which entry a removal takes and when changes made during a
 * dispatch show. Targets append their names to one shared list that the fixture clears, and Make
 * links each target to the fixture's listener list so that its methods can change the list while
 * it is being invoked.
 */
#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/event_manager.h"
#include "framework/events/observer.h"
#include "framework/events/one_listener.h"
#include "framework/events/safe_invoke.h"
#include "tests/framework/framework_fixture.h"

namespace {

std::vector<std::string> calls;

class Target : public engine::Component {
 public:
  // A value has to be an int, since any_cast throws on another type. A notification without data
  // is recorded as none.
  void OnData(const std::any& data) {
    calls.push_back(name() + (data.has_value() ? ":" + std::to_string(std::any_cast<int>(data)) : ":none"));
  }
  void Hit() { calls.push_back(name()); }
  // NOLINTNEXTLINE(readability-make-member-function-const): delegates bind non-const members
  void RemoveOther() { list->Remove(Call(other.get())); }
  // NOLINTNEXTLINE(readability-make-member-function-const)
  void AddOther() { list->Add(Call(other.get())); }
  // NOLINTNEXTLINE(readability-make-member-function-const)
  void ClearAll() { list->RemoveAll(); }
  void OnEvent(engine::Object*, Zorv::IGameEvent*) { calls.push_back(name()); }
  // Builds a fresh callback on each call. Removal and Contains still find the stored one, so
  // callbacks are compared by target and method.
  static Zorv::OneListener<>::Callback Call(Target* t) { return {t, &Target::Hit}; }

  Zorv::OneListener<>* list = nullptr;
  engine::Ref<Target> other;
};

class ListenersTest : public tests::FrameworkTest {
 protected:
  ListenersTest() { calls.clear(); }
  engine::Ref<Target> Make(const std::string& name) {
    engine::Ref<Target> t = Add<Target>(name);
    t->SetName(name);
    t->list = &list;
    return t;
  }
  Zorv::OneListener<> list;
};

TEST_F(ListenersTest, ObserverHoldsEachCallbackOnceAndSkipsDestroyedTargets) {
  engine::Ref<Zorv::Observer> observer = Add<Zorv::Observer>();
  engine::Ref<Target> a = Make("a"), b = Make("b");
  observer->Add("UpdateScore", a.get(), &Target::OnData);
  observer->Add("UpdateScore", a.get(), &Target::OnData);
  observer->Add("UpdateScore", b.get(), &Target::OnData);
  observer->Notify("UpdateScore", 1);
  // The second registration of a was dropped, so each target is heard once per notification, first
  // with the value and then without one.
  observer->Notify("UpdateScore");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1", "a:none", "b:none"}));
  calls.clear();
  observer->Remove("UpdateScore", a.get(), &Target::OnData);
  engine::Destroy(b);
  observer->Notify("UpdateScore", 2);
  EXPECT_TRUE(calls.empty());
  // Notifying a topic without listeners is enough to create it, as the next check shows.
  observer->Notify("Nobody");
  EXPECT_TRUE(observer->HasTopic("Nobody"));
  observer->RemoveAllListeners();
  EXPECT_FALSE(observer->HasTopic("UpdateScore"));
}

TEST_F(ListenersTest, ARemovalDuringADispatchSkipsTheRemovedAndCompactsAfterwards) {
  engine::Ref<Target> a = Make("a"), b = Make("b"), c = Make("c");
  a->other = b;
  // RemoveOther does not record its own name, so only c is heard. The count of 2 is made up of
  // this callback and c.
  list.Add({a.get(), &Target::RemoveOther});
  list.Add(Target::Call(b.get()));
  list.Add(Target::Call(c.get()));
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
  EXPECT_EQ(list.Count(), 2);
  EXPECT_FALSE(list.Contains(Target::Call(b.get())));
}

TEST_F(ListenersTest, AnAdditionDuringADispatchWaitsForTheNextOne) {
  engine::Ref<Target> a = Make("a"), b = Make("b"), d = Make("d");
  a->other = d;
  list.Add({a.get(), &Target::AddOther});
  list.Add(Target::Call(b.get()));
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
  // The adding callback is taken out before the second dispatch, or it would add d again. That
  // leaves b and the newly added d.
  list.Remove({a.get(), &Target::AddOther});
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "b", "d"}));
}

TEST_F(ListenersTest, AddingAPresentCallbackMovesItToTheEndUnlessItIsAlone) {
  engine::Ref<Target> a = Make("a"), b = Make("b"), c = Make("c");
  list.Add(Target::Call(a.get()));
  list.Add(Target::Call(a.get()));
  EXPECT_EQ(list.Count(), 1);
  list.Add(Target::Call(b.get()));
  list.Add(Target::Call(c.get()));
  // The list holds a, b, c at this point. Adding a once more keeps the count at 3 but puts it
  // behind c.
  list.Add(Target::Call(a.get()));
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(list.Count(), 3);
}

TEST_F(ListenersTest, TheListWalksAsItStandsWithRemovedSlotsUntilTheNextDispatch) {
  engine::Ref<Target> a = Make("a"), b = Make("b"), c = Make("c");
  for (Target* t : {a.get(), b.get(), c.get()}) list.Add(Target::Call(t));
  // Outside a dispatch a removal just empties the slot, which walk shows as a dash. The next
  // Invoke closes the gap.
  list.Remove(Target::Call(b.get()));
  auto walk = [&] {
    std::vector<std::string> seen;
    for (const auto& callback : list.Callbacks()) seen.push_back(callback ? callback.Target()->name() : "-");
    return seen;
  };
  EXPECT_EQ(walk(), (std::vector<std::string>{"a", "-", "c"}));
  list.Invoke();
  EXPECT_EQ(walk(), (std::vector<std::string>{"a", "c"}));
  // No dispatch follows, so Count itself has to leave out callbacks whose target is gone.
  engine::Destroy(c);
  EXPECT_EQ(list.Count(), 1) << "a callback whose target is gone no longer counts";
  engine::Destroy(a);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(ListenersTest, RemoveAllDuringADispatchEndsIt) {
  engine::Ref<Target> a = Make("a"), b = Make("b");
  // The first callback clears the whole list, itself included, so the dispatch must stop before it
  // reaches b.
  list.Add({a.get(), &Target::ClearAll});
  list.Add(Target::Call(b.get()));
  list.Invoke();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(ListenersTest, EventManagerCallsInOrderAndUnsubscribeTakesTheLatest) {
  // The subscriptions are static and could carry over from another test, so they are cleared
  // first.
  Zorv::EventManager::Reset();
  engine::Ref<Target> a = Make("a"), b = Make("b");
  const Zorv::EventManager::Callback onA(a.get(), &Target::OnEvent), onB(b.get(), &Target::OnEvent);
  Zorv::EventManager::Subscribe("win", onA);
  Zorv::EventManager::Subscribe("win", onB);
  Zorv::EventManager::Subscribe("win", onA);
  // The order was a, b, a. Taking the latest leaves a, b, whereas taking the earliest would leave
  // b, a.
  Zorv::EventManager::Unsubscribe("win", onA);
  Zorv::EventManager::Notify("win", nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  // The same target is put into both the event manager and the list, then destroyed without being
  // removed from either.
  engine::Ref<Target> gone = Make("gone");
  Zorv::EventManager::Subscribe("win", Zorv::EventManager::Callback(gone.get(), &Target::OnEvent));
  list.Add(Target::Call(gone.get()));
  engine::Destroy(gone);
  Zorv::EventManager::Notify("win", nullptr, nullptr);
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "b"})) << "a destroyed target is never called";
  // The record restarts with two entries, so a size of 2 after the last Notify means that nobody
  // was called.
  calls = {"a", "b"};
  Zorv::EventManager::Unsubscribe("win", onA);
  Zorv::EventManager::Unsubscribe("win", onB);
  // Unsubscribing from a topic that was never used has no effect.
  Zorv::EventManager::Unsubscribe("never", onB);
  Zorv::EventManager::Notify("win", nullptr, nullptr);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(Zorv::EventManager::Count("win"), 0u);
}

TEST(SafeInvoke, CallsOnlyASetCallbackAndRoutesItsException) {
  std::function<void(int)> none;
  int handled = 0;
  // Calling an empty std::function throws bad_function_call. The helper skips it instead, and
  // handled staying at 0 shows that no exception was raised and routed either.
  Zorv::SafeInvoke(none, 1);
  Zorv::SafeInvoke(none, Zorv::OnException([&](const std::exception&) { ++handled; }), 1);
  EXPECT_EQ(handled, 0);
  int got = 0;
  Zorv::SafeInvoke(std::function<void(int)>([&](int v) { got = v; }), 7);
  EXPECT_EQ(got, 7);
  std::string message;
  // The exception ends in the handler and does not leave SafeInvoke, so the test goes on to read
  // its message.
  Zorv::SafeInvoke(std::function<void()>([] { throw std::runtime_error("boom"); }),
                   Zorv::OnException([&](const std::exception& e) { message = e.what(); }));
  EXPECT_EQ(message, "boom");
}

}  // namespace
