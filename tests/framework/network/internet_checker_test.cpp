/*
 * Tests how InternetChecker tries its addresses in turn until one answers or the time budget is
 * spent, and how NetworkManager publishes the result. The fixture replaces the startPing hook, so
 * the checker owns a ScriptedPing while the test keeps the Scripted record behind it, setting the
 * outcome beforehand and counting looks afterwards. The last test uses a real ping against a
 * loopback server.
 */
#include "framework/network/internet_checker.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "framework/logging/logg.h"
#include "framework/network/network_manager.h"
#include "tests/engine/platform/loopback_server.h"
#include "tests/framework/step_until.h"

namespace {

// A ping whose outcome the test decides; it counts how often the checker looked at it.
struct Scripted {
  bool done = false;
  bool answered = false;
  int looks = 0;
};

class ScriptedPing final : public PingProbe {
 public:
  explicit ScriptedPing(std::shared_ptr<Scripted> s) : s_(std::move(s)) {}
  bool isDone() const override {
    // A const method may count here because the record is reached through a pointer and is not
    // part of the object.
    ++s_->looks;
    return s_->done;
  }
  // An answer counts only once the ping is done, so a record with answered set alone still reads
  // as unanswered.
  bool answered() const override { return s_->done && s_->answered; }

 private:
  std::shared_ptr<Scripted> s_;
};

struct InternetCheckerTest : ::testing::Test {
  tests::TestEngine t;
  engine::Ref<engine::GameObject> services = engine::GameObject::Create("Services");
  engine::Ref<InternetChecker> checker = services->AddComponent<InternetChecker>();
  std::map<std::string, std::shared_ptr<Scripted>> pings;
  std::vector<std::string> started;

  InternetCheckerTest() {
    t.network().SetReachability(engine::Reachability::ViaLocalArea);
    checker->addresses = {"first", "second"};
    for (const auto& a : checker->addresses) pings[a] = std::make_shared<Scripted>();
    checker->startPing = [this](const std::string& address) -> std::unique_ptr<PingProbe> {
      started.push_back(address);
      // An address without a record makes at() throw, so a test that adds addresses must add their
      // records too.
      return std::make_unique<ScriptedPing>(pings.at(address));
    };
  }
  bool Check() {
    std::shared_ptr<const NetworkAnswer> answer = checker->CheckNetwork();
    // The checker fills in the shared answer while frames are stepped; done must be true before
    // online means anything.
    fixtures::StepUntil(t, [&] { return answer->done; });
    EXPECT_TRUE(answer->done);
    return answer->online;
  }
};

TEST_F(InternetCheckerTest, NoReachabilityAnswersFalseAtOnceWithoutAPing) {
  t.network().SetReachability(engine::Reachability::NotReachable);
  Zorv::Logg::isLogEnabled = true;
  engine::Ref<NetworkManager> network = services->AddComponent<NetworkManager>();
  engine::Ref<NetworkManager> bare = engine::GameObject::Create("Bare")->AddComponent<NetworkManager>();
  t.Step();
  Zorv::Logg::isLogEnabled = false;
  EXPECT_FALSE(network->IsOnline);
  EXPECT_EQ(network->internetChecker(), checker);
  ASSERT_TRUE(bare->internetChecker());  // added where there was none
  // Comparing addresses shows that the added checker sits on the manager's own game object.
  EXPECT_EQ(&bare->internetChecker()->gameObject(), &bare->gameObject());
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(t.log().Contains("[Zorv] Is online: False"));
}

TEST_F(InternetCheckerTest, TheBudgetIsSharedAmongTheAddressesOfOneCheck) {
  struct Case {
    bool secondDone, secondAnswered, online;
  };
  // The first ping never finishes and uses up the whole budget, so the second gets one look. Only
  // the case that is already done and answered at that look is online.
  for (const Case& c : std::vector<Case>{{true, true, true}, {false, false, false}, {true, false, false}}) {
    // Overwriting both records also sets looks back to 0, so the counts below belong to this
    // round.
    checker->Timeout = 1.0f;
    *pings["first"] = {};
    *pings["second"] = {c.secondDone, c.secondAnswered, 0};
    EXPECT_EQ(Check(), c.online);
    EXPECT_EQ(pings["first"]->looks, 11);  // one at the start, one after each of ten waits
    EXPECT_EQ(pings["second"]->looks, 1);  // a single look right after it starts
    EXPECT_EQ(checker->Timeout, 1.0f);     // each check starts with the whole budget
  }
}

TEST_F(InternetCheckerTest, OnlyAnAnsweredPingCountsAsOnline) {
  checker->Timeout = 1.0f;
  // A ping that ends unanswered sends the checker on to the next address; once "first" answers,
  // "second" is not started at all.
  pings["first"]->done = true;  // gave up without an answer
  pings["second"]->done = true;
  pings["second"]->answered = true;
  EXPECT_TRUE(Check());
  EXPECT_EQ(started, (std::vector<std::string>{"first", "second"}));
  started.clear();
  pings["first"]->answered = true;
  EXPECT_TRUE(Check());
  EXPECT_EQ(started, (std::vector<std::string>{"first"}));
}

TEST_F(InternetCheckerTest, WithoutABudgetOnlyAPingDoneAtOnceCounts) {
  checker->Timeout = 0;
  EXPECT_FALSE(Check());
  // Even with no budget each ping gets its first look, which is enough for one that is already
  // done.
  pings["second"]->done = pings["second"]->answered = true;
  EXPECT_TRUE(Check());
}

TEST_F(InternetCheckerTest, TheServicePingsALoopbackAddressForReal) {
  engine::testing::LoopbackServer server;
  server.Start();
  engine::Ref<engine::GameObject> third = engine::GameObject::Create("Network 2");
  engine::Ref<InternetChecker> real = third->AddComponent<InternetChecker>();
  real->Timeout = 10;
  real->addresses = {"127.0.0.1"};
  // With ICMP off and the server's own port as the target, the ping needs nothing but the
  // listening loopback socket.
  real->pingOptions.icmp = false;
  real->pingOptions.tcpPorts = {server.port()};
  // The manager comes last because it uses the checker already on its object, which must be
  // configured by then.
  engine::Ref<NetworkManager> online = third->AddComponent<NetworkManager>();
  fixtures::StepUntil(t, [&] { return online->IsOnline; });
  EXPECT_TRUE(online->IsOnline);
}

}  // namespace
