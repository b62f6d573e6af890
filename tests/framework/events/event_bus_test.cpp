/*
 * Checks how an event bus delivers typed events to component methods: the order of calls, matching
 * by exact type, removal, destroyed subscribers, changes made during a publish and handlers that
 * throw. Listeners write what they receive into one shared list, and the tests compare that list
 * with the expected order. The fixture clears the list before each test, and Make gives a listener
 * its name and the bus it needs to change subscriptions from inside a handler.
 */
#include "framework/events/event_bus.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/framework/framework_fixture.h"

namespace {

struct CoinEvent : GameEvent {
  int coin = 0;
};
struct BigCoinEvent : CoinEvent {};

std::vector<std::string> heard;

class Listener : public engine::Component {
 public:
  void OnCoin(CoinEvent& e) {
    heard.push_back(name() + ":" + std::to_string(e.coin));
    e.coin += 1;  // the next handler sees the change
  }
  void OnAny(GameEvent&) { heard.push_back(name() + ":any"); }
  void Throw(CoinEvent&) { throw std::runtime_error("handler failed"); }
  // Runs as a handler itself, so the subscription is added in the middle of a publish.
  void SubscribeLate(CoinEvent&) { bus->Subscribe(this, &Listener::OnCoin); }
  // NOLINTNEXTLINE(readability-make-member-function-const): delegates bind non-const members
  void UnsubscribeOther(CoinEvent&) { bus->Unsubscribe(other.get(), &Listener::OnCoin); }
  engine::Ref<EventBus> bus;
  engine::Ref<Listener> other;
};

class EventBusTest : public tests::FrameworkTest {
 protected:
  EventBusTest() { heard.clear(); }
  engine::Ref<Listener> Make(const std::string& name) {
    engine::Ref<Listener> l = Add<Listener>(name);
    l->SetName(name);
    l->bus = bus;
    return l;
  }
  engine::Ref<EventBus> bus = Add<EventBus>();
};

TEST_F(EventBusTest, HandlersRunInOrderOnTheSameEventAndOnlyForItsExactType) {
  engine::Ref<Listener> a = Make("a"), b = Make("b");
  bus->Subscribe(a.get(), &Listener::OnCoin);
  bus->Subscribe(b.get(), &Listener::OnCoin);
  bus->Subscribe(a.get(), &Listener::OnAny);
  CoinEvent e;
  e.coin = 5;
  bus->Publish(e);
  // The event derives from CoinEvent and GameEvent, yet handlers of neither type hear it. The
  // OnAny handler stays silent for the CoinEvent as well.
  bus->Publish(BigCoinEvent{});
  EXPECT_EQ(heard, (std::vector<std::string>{"a:5", "b:6"}));
  // Each of the two handlers added one to the caller's own object, taking it from 5 to 7.
  EXPECT_EQ(e.coin, 7);
}

TEST_F(EventBusTest, EachSubscriptionCallsOnceAndUnsubscribeTakesTheEarliest) {
  engine::Ref<Listener> a = Make("a"), b = Make("b");
  bus->Subscribe(a.get(), &Listener::OnCoin);
  bus->Subscribe(b.get(), &Listener::OnCoin);
  bus->Subscribe(a.get(), &Listener::OnCoin);
  // The order was a, b, a. Dropping the earliest a leaves b, a, so b hears 0 and a then hears 1;
  // dropping the latest would have put a first.
  bus->Unsubscribe(a.get(), &Listener::OnCoin);
  bus->Publish(CoinEvent{});
  EXPECT_EQ(heard, (std::vector<std::string>{"b:0", "a:1"}));
  bus->Unsubscribe(a.get(), &Listener::OnCoin);
  bus->Unsubscribe(a.get(), &Listener::OnCoin);  // no longer there: nothing changes
  EXPECT_EQ(bus->HandlerCount<CoinEvent>(), 1u);
}

TEST_F(EventBusTest, ADestroyedSubscriberIsNeverCalled) {
  engine::Ref<Listener> a = Make("a"), b = Make("b");
  bus->Subscribe(a.get(), &Listener::OnCoin);
  bus->Subscribe(b.get(), &Listener::OnCoin);
  // The listener is destroyed without unsubscribing. The bus has to skip it, and after the publish
  // it no longer counts it.
  engine::Destroy(a);
  bus->Publish(CoinEvent{});
  EXPECT_EQ(heard, (std::vector<std::string>{"b:0"}));
  EXPECT_EQ(bus->HandlerCount<CoinEvent>(), 1u);
}

TEST_F(EventBusTest, ChangesDuringAPublishTakeEffectForTheNextOne) {
  engine::Ref<Listener> a = Make("a"), b = Make("b"), late = Make("late");
  a->other = b;
  // The order matters: a must run before b in order to remove it before its turn.
  bus->Subscribe(a.get(), &Listener::UnsubscribeOther);
  bus->Subscribe(late.get(), &Listener::SubscribeLate);
  bus->Subscribe(b.get(), &Listener::OnCoin);
  bus->Publish(CoinEvent{});
  EXPECT_TRUE(heard.empty()) << "b was removed before its turn and late's new handler waits";
  // SubscribeLate runs again here and adds one more handler, but that one waits too, so late is
  // heard once.
  bus->Publish(CoinEvent{});
  EXPECT_EQ(heard, (std::vector<std::string>{"late:0"}));
}

TEST_F(EventBusTest, AThrowingHandlerEndsThatPublishOnly) {
  engine::Ref<Listener> a = Make("a"), b = Make("b");
  bus->Subscribe(a.get(), &Listener::Throw);
  bus->Subscribe(b.get(), &Listener::OnCoin);
  // The exception reaches the publisher, and b, next in line, is not called.
  EXPECT_THROW(bus->Publish(CoinEvent{}), std::runtime_error);
  EXPECT_TRUE(heard.empty());
  // The throwing handler has to go first, or the next publish would end in the same way.
  bus->Unsubscribe(a.get(), &Listener::Throw);
  bus->Publish(CoinEvent{});
  EXPECT_EQ(heard, (std::vector<std::string>{"b:0"})) << "the bus recovers from the failed publish";
}

}  // namespace
