/*
 * Sends real HTTP requests through WebRequestManager to servers on the loopback interface and
 * checks which callback fires, with what text, and what is logged. Await joins the two sides: it
 * starts a request with callbacks that fill an Outcome, then steps frames until one of them has
 * run. LoopbackServer gives the regular replies, and CutShortServer provides the one broken off
 * midway.
 */
#include "framework/network/web_request_manager.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "tests/engine/platform/loopback_server.h"
#include "tests/framework/step_until.h"

namespace {

// Answers one connection with a reply cut short: it promises more body than it sends, then hangs up.
class CutShortServer {
 public:
  CutShortServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one at bind. getsockname reads it back, in
    // network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    [[maybe_unused]] int bound = bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Listening begins before the thread starts, so a client that connects ahead of accept waits
    // in the queue and is not refused.
    [[maybe_unused]] int listening = listen(listener_, 1);
    thread_ = std::thread([this] {
      const int client = accept(listener_, nullptr, nullptr);
      char request[4096];
      // The request is read before the reply goes out: closing a socket with unread input can send
      // a reset, and the client would report that instead of a short body.
      [[maybe_unused]] ssize_t got = recv(client, request, sizeof(request), 0);
      // The body is 11 bytes of the promised 100, so the client is still waiting for 89 when the
      // connection closes.
      const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly a part";
      [[maybe_unused]] ssize_t sent = send(client, reply.data(), reply.size(), 0);
      close(client);
    });
  }
  ~CutShortServer() {
    // The thread ends after serving one client and accept blocks until there is one, so each
    // instance must be sent a request before it is destroyed.
    thread_.join();
    close(listener_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/data"; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

struct WebRequestTest : ::testing::Test {
  tests::TestEngine t;
  engine::Ref<WebRequestManager> web =
      engine::GameObject::Create("Services")->AddComponent<WebRequestManager>();
  engine::testing::LoopbackServer server;

  WebRequestTest() {
    // The echo puts method, content type and body into one string, so a single comparison checks
    // all three.
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.method + " " + req.get_header_value("Content-Type") + " [" + req.body + "]",
                      "text/plain");
    };
    server.routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hi", "text/plain");
    });
    server.routes().Post("/echo", echo);
    server.routes().Put("/echo", echo);
    server.routes().Delete("/item",
                           [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    server.Start();
  }

  // What each callback received.
  struct Outcome {
    // An optional tells an empty body from a callback that never ran; the Delete case expects
    // exactly that empty string.
    std::optional<std::string> success, error;
  };
  Outcome Await(const std::function<void(WebRequestManager::Callback, WebRequestManager::Callback)>& send) {
    // The callbacks share ownership of the outcome, so one that runs after the waiting has given
    // up still writes to live memory.
    auto outcome = std::make_shared<Outcome>();
    send([outcome](const std::string& body) { outcome->success = body; },
         [outcome](const std::string& error) { outcome->error = error; });
    fixtures::StepUntil(t, [&] { return outcome->success || outcome->error; });
    return *outcome;
  }
};

TEST_F(WebRequestTest, EachMethodReachesTheServerAndPassesTheBodyOn) {
  struct Case {
    std::function<void(WebRequestManager::Callback, WebRequestManager::Callback)> send;
    std::string body;
  };
  const std::vector<Case> cases = {
      {[&](auto ok, auto fail) { web->Get(server.Url("/hello"), ok, fail); }, "hi"},
      {[&](auto ok, auto fail) { web->Post(server.Url("/echo"), R"({"a":1})", ok, fail); },
       R"(POST application/json [{"a":1}])"},
      {[&](auto ok, auto fail) { web->Post(server.Url("/echo"), "", ok, fail); }, "POST application/json []"},
      {[&](auto ok, auto fail) { web->Put(server.Url("/echo"), R"({"b":2})", ok, fail); },
       R"(PUT application/json [{"b":2}])"},
      {[&](auto ok, auto fail) { web->Delete(server.Url("/item"), ok, fail); }, ""},
  };
  for (const Case& c : cases) {
    Outcome got = Await(c.send);
    EXPECT_EQ(got.success, c.body);
    // The message is evaluated only when the check fails, and then the error is present, so
    // reading it is valid.
    EXPECT_FALSE(got.error) << *got.error;
    EXPECT_TRUE(t.log().Contains("Request successful: " + c.body));
  }
}

TEST_F(WebRequestTest, FailuresGoToOnErrorWithTheirText) {
  std::string refusedUrl;
  {
    // This server claims a port and releases it at the end of the block, which leaves an address
    // that refuses connections.
    engine::testing::LoopbackServer closed;
    closed.Start();
    refusedUrl = closed.Url("/hello");
  }  // nobody listens there any more
  CutShortServer cutShort;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {server.Url("/missing"), "404 Not Found"},
      {refusedUrl, "connect"},
      {cutShort.Url(), "remaining to read"},  // the reply could not be received whole
  };
  for (const auto& [address, text] : cases) {
    // Before C++20 a lambda cannot capture a structured binding, so the address is copied into an
    // ordinary variable.
    const std::string url = address;
    Outcome got = Await([&](auto ok, auto fail) { web->Get(url, ok, fail); });
    EXPECT_FALSE(got.success) << url;
    // This has to be an ASSERT, since the lines below read the error's text.
    ASSERT_TRUE(got.error) << url;
    EXPECT_FALSE(got.error->empty());
    EXPECT_NE(got.error->find(text), std::string::npos) << *got.error;
    EXPECT_TRUE(t.log().Contains("Request failed: " + *got.error));
  }
}

TEST_F(WebRequestTest, RequestsWithoutCallbacksStillRunAndLog) {
  web->Get(server.Url("/hello"));
  // With no callbacks given, the log line is the only sign that the request has finished.
  fixtures::StepUntil(t, [&] { return t.log().Contains("Request successful: hi"); });
  EXPECT_TRUE(t.log().Contains("Request successful: hi"));
}

}  // namespace
