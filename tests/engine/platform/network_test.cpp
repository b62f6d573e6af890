/*
 * Checks the rules for which links may be opened or sent, the desktop and headless networks that
 * apply them, Ping over ICMP and TCP, and the ordering of the haptic pulses. Pings finish on their
 * own time, so those tests poll with WaitFor before they read a result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/desktop_network.h"
#include "engine/platform/haptics_devices.h"
#include "engine/platform/ping.h"
#include "engine/platform/url_rules.h"
#include "tests/engine/platform/loopback_server.h"
#include "tests/support/log_capture.h"

namespace engine::testing {
namespace {

TEST(UrlRules, OnlyWebAndStoreLinksOpenAndOnlyWebLinksAreSent) {
  // Every web link here is openable, but not the reverse: a market link opens and is never sent.
  // The scheme is matched without regard to case, and a link with no host, a space or a line break
  // fails both checks.
  const struct {
    const char* url;
    bool openable;
    bool web;
  } cases[] = {
      {"https://example.org/privacy", true, true},
      {"HTTP://example.org", true, true},
      {"market://details?id=com.example.game", true, false},
      {"file:///etc/passwd", false, false},
      {"javascript:alert(1)", false, false},
      {"mailto:someone@example.org", false, false},
      {"ftp://example.org/file", false, false},
      {"https://", false, false},
      {"https://example.org/a b", false, false},
      {"https://example.org/\n--help", false, false},
      {"example.org", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
    EXPECT_EQ(IsWebUrl(c.url), c.web) << c.url;
  }
}

TEST(Network, OpenUrlRefusesOtherSchemesWithALineAndNeverStartsAnything) {
  DesktopNetwork desktop;
  HeadlessNetwork headless;
  for (Network* network : {static_cast<Network*>(&desktop), static_cast<Network*>(&headless)}) {
    // Made anew for each network, so the count of two covers just its own two refusals.
    tests::LogCapture log;
    EXPECT_FALSE(network->OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(network->OpenUrl("xdg-open; rm -rf ~"));
    EXPECT_EQ(log.Count("only http, https and market links open"), 2u);
  }
  // The headless network records the links it opens, so an empty list shows that neither call got
  // through.
  EXPECT_TRUE(headless.openedUrls().empty());
}

TEST(Network, TheHeadlessNetworkIsUnreachableUntilSetAndRecordsOpenedLinks) {
  HeadlessNetwork network;
  EXPECT_EQ(network.reachability(), Reachability::NotReachable);
  network.SetReachability(Reachability::ViaCarrier);
  EXPECT_EQ(network.reachability(), Reachability::ViaCarrier);
  EXPECT_TRUE(network.OpenUrl("market://details?id=com.example.game"));
  EXPECT_EQ(network.openedUrls(), std::vector<std::string>{"market://details?id=com.example.game"});
}

// Gives up after five seconds without failing, so callers must check isDone themselves.
void WaitFor(const Ping& ping) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!ping.isDone() && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(Ping, ATcpConnectAnswersWhetherAcceptedOrRefused) {
  LoopbackServer server;
  server.Start();
  // The server must have started by now, since its port is read here. With ICMP off, TCP is the
  // only way to an answer.
  Ping accepted("127.0.0.1", {.icmp = false, .tcpPorts = {server.port()}});
  // Port 9 (discard) is closed here: the host answers with a refusal.
  Ping refused("127.0.0.1", {.icmp = false, .tcpPorts = {9}});
  for (const Ping* ping : {&accepted, &refused}) {
    WaitFor(*ping);
    EXPECT_TRUE(ping->isDone());
    // A refusal proves the host is there just as an accepted connection does, so both give a time.
    EXPECT_GE(ping->time(), 0);
    EXPECT_EQ(ping->method(), "tcp");
  }
}

TEST(Ping, ThisMachineAnswersByIcmpWhereAllowedElseByTcp) {
  Ping ping("127.0.0.1", {.timeout = 1});
  // No time before it is done; on a quick loopback it may be done already.
  const int early = ping.time();
  EXPECT_TRUE(early == -1 || ping.isDone()) << early;
  WaitFor(ping);
  EXPECT_TRUE(ping.isDone());
  EXPECT_GE(ping.time(), 0);
  EXPECT_TRUE(ping.method() == "icmp" || ping.method() == "tcp") << ping.method();
}

TEST(Ping, AnAddressThatCannotBeResolvedIsDoneWithoutAnAnswer) {
  Ping ping("");
  WaitFor(ping);
  EXPECT_TRUE(ping.isDone());
  // Done does not mean answered: -1 and an empty method mark a ping that ended without a reply.
  EXPECT_EQ(ping.time(), -1);
  EXPECT_EQ(ping.method(), "");
}

TEST(Haptics, StrongerPulsesAreStrongerAndLonger) {
  const PulseShape light = ShapeOf(Pulse::Light);
  const PulseShape medium = ShapeOf(Pulse::Medium);
  const PulseShape heavy = ShapeOf(Pulse::Heavy);
  EXPECT_GT(light.strength, 0);
  EXPECT_LT(light.strength, medium.strength);
  EXPECT_LT(medium.strength, heavy.strength);
  // With the strict order above, this keeps all three strengths above 0 and at most 1.
  EXPECT_LE(heavy.strength, 1);
  EXPECT_LT(light.milliseconds, medium.milliseconds);
  EXPECT_LT(medium.milliseconds, heavy.milliseconds);
}

}  // namespace
}  // namespace engine::testing
