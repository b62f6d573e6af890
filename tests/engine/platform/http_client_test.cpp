/*
 * Sends real requests to a server on the loopback address and checks how each outcome is reported:
 * success, an error status, or no HTTP answer at all. Most tests go through SendAndWait, which
 * runs frames of a World of its own until the callback has stored the answer. Two tests hold the
 * World and the client themselves, because they check when the callback runs and what keeps it
 * from running.
 */
#include "engine/platform/http_client.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/scene/world.h"
#include "tests/engine/platform/loopback_server.h"

namespace engine::testing {
namespace {

using namespace std::chrono_literals;

// Echoes what arrived: the method, two headers and the body.
void Echo(const httplib::Request& request, httplib::Response& response) {
  // The brackets make an empty body visible: a Post without one comes back as "POST
  // application/json abc []".
  response.set_content(request.method + " " + request.get_header_value("Content-Type") + " " +
                           request.get_header_value("X-Token") + " [" + request.body + "]",
                       "text/plain");
}

// Each test gets a new fixture and so a new server on its own port. The routes are added before
// Start, since the server answers from its own thread from then on, and its destructor stops and
// joins that thread.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.routes().Get("/hello", [](const httplib::Request&, httplib::Response& r) {
      r.set_content("hi there", "text/plain");
    });
    server.routes().Post("/echo", Echo);
    server.routes().Put("/echo", Echo);
    server.routes().Delete("/echo", [](const httplib::Request&, httplib::Response& r) { r.status = 200; });
    server.routes().Get("/teapot", [](const httplib::Request&, httplib::Response& r) {
      r.status = 418;
      r.set_content("short and stout", "text/plain");
    });
    server.routes().Get("/slow", [](const httplib::Request&, httplib::Response& r) {
      // Longer than the 0.3 s time-out used below, and long enough for a client to be destroyed
      // while its request is still under way.
      std::this_thread::sleep_for(800ms);
      r.set_content("late", "text/plain");
    });
    server.Start();
  }

  LoopbackServer server;
};

TEST_F(HttpClientTest, SendsEachMethodWithItsHeadersAndBody) {
  const HttpHeaders json = {{"Content-Type", "application/json"}, {"X-Token", "abc"}};
  const struct {
    HttpMethod method;
    const char* path;
    const char* body;
    const char* answer;
  } cases[] = {
      {HttpMethod::Get, "/hello", "", "hi there"},
      {HttpMethod::Post, "/echo", R"({"a":1})", R"(POST application/json abc [{"a":1}])"},
      {HttpMethod::Post, "/echo", "", "POST application/json abc []"},
      {HttpMethod::Put, "/echo", R"({"b":2})", R"(PUT application/json abc [{"b":2}])"},
      {HttpMethod::Delete, "/echo", "", ""},
  };
  for (const auto& c : cases) {
    // The braces fill the request in the order method, URL, body, headers. The URL is built here
    // because the port is known only once the server has started.
    const HttpResponse response = SendAndWait({c.method, server.Url(c.path), c.body, json});
    EXPECT_EQ(response.result, HttpResult::Success) << EnumName(c.method) << " " << response.error;
    EXPECT_EQ(response.status, 200) << EnumName(c.method);
    EXPECT_EQ(response.body, c.answer) << EnumName(c.method);
    EXPECT_TRUE(response.error.empty()) << EnumName(c.method);
  }
}

TEST_F(HttpClientTest, AnErrorStatusIsAProtocolErrorWithItsStatusLineAndBody) {
  const HttpResponse missing = SendAndWait({HttpMethod::Get, server.Url("/missing")});
  EXPECT_EQ(missing.result, HttpResult::ProtocolError);
  EXPECT_EQ(missing.status, 404);
  // For an error status the error text is the status line, while the status and the body are still
  // filled in.
  EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");

  const HttpResponse teapot = SendAndWait({HttpMethod::Get, server.Url("/teapot")});
  EXPECT_EQ(teapot.result, HttpResult::ProtocolError);
  EXPECT_EQ(teapot.status, 418);
  EXPECT_EQ(teapot.body, "short and stout");
}

TEST_F(HttpClientTest, AnswersHeaders) {
  const HttpResponse response = SendAndWait({HttpMethod::Get, server.Url("/hello")});
  const auto type = std::find_if(response.headers.begin(), response.headers.end(),
                                 [](const auto& h) { return h.first == "Content-Type"; });
  // The search may end at end(), which must not be dereferenced below, so a miss has to stop the
  // test here.
  ASSERT_NE(type, response.headers.end());
  EXPECT_EQ(type->second, "text/plain");
}

TEST_F(HttpClientTest, ATimeOutEndsTheRequestAsAConnectionError) {
  HttpRequest request{HttpMethod::Get, server.Url("/slow")};
  request.timeout = 0.3;
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse response = SendAndWait(request);
  // This bound only catches a request that hangs. The late answer would arrive after 800 ms and
  // pass it too, so the result and the error text are what prove the time-out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1200ms);
  EXPECT_EQ(response.result, HttpResult::ConnectionError);
  // No status line came back, so the status stays 0.
  EXPECT_EQ(response.status, 0);
  EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
}

TEST_F(HttpClientTest, TheAnswerWaitsForTheMainThreadsNextFrame) {
  World world;
  // Declared after the world, so it is destroyed first, while the main thread it was given still
  // exists.
  HttpClient client(world.mainThread());
  int calls = 0;
  std::thread::id caller;
  client.Send({HttpMethod::Get, server.Url("/hello")}, [&](const HttpResponse&) {
    ++calls;
    caller = std::this_thread::get_id();
  });
  while (client.pending() > 0) std::this_thread::sleep_for(1ms);
  // Nothing is pending any more, yet the callback has not run: the finished answer is held for the
  // main thread until a frame runs.
  EXPECT_EQ(calls, 0);
  world.Frame(0);
  EXPECT_EQ(calls, 1);
  // The callback ran on the thread that called Frame, which is why it can write these locals
  // without a lock.
  EXPECT_EQ(caller, std::this_thread::get_id());
}

TEST_F(HttpClientTest, AnAnswerForAGoneTargetOrAGoneClientCallsNothing) {
  World world;
  world.CreateScene("Web", 0);
  int calls = 0;
  {
    // The inner block ends the client's life before the last frame, so that frame would show a
    // callback that outlived it.
    HttpClient client(world.mainThread());
    Ref<Component> listener = world.CreateObject("listener").AddComponent<Component>();
    client.Send({HttpMethod::Get, server.Url("/hello")},
                HttpCallback::Bind(*listener, [&](const HttpResponse&) { ++calls; }));
    // Destroyed before any frame has run, so the target is gone by the time the answer could be
    // delivered, however fast the server was.
    Destroy(&listener->gameObject());
    while (client.pending() > 0) std::this_thread::sleep_for(1ms);
    world.Frame(0);
    EXPECT_EQ(calls, 0);

    // Bound to no target, so only the end of the client can keep this one from being called.
    client.Send({HttpMethod::Get, server.Url("/slow")}, [&](const HttpResponse&) { ++calls; });
    // Gives the request time to get under way; the handler still sleeps for most of its 800 ms
    // when the client goes.
    std::this_thread::sleep_for(50ms);
  }  // cancels the slow one
  world.Frame(0.1);
  EXPECT_EQ(calls, 0);
}

// Finds a port number that nothing listens on. The port in the zeroed address is 0, which asks the
// system to pick a free one, and getsockname reads back which it was.
int ClosedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    ADD_FAILURE() << "no loopback port";
  socklen_t length = sizeof(address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);  // bound, never listened: connections to it are refused
  return ntohs(address.sin_port);
}

TEST(HttpClient, ARefusedConnectionIsAConnectionError) {
  const HttpResponse response =
      SendAndWait({HttpMethod::Get, "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"});
  EXPECT_EQ(response.result, HttpResult::ConnectionError);
  EXPECT_EQ(response.status, 0);
  EXPECT_NE(response.error.find("connect"), std::string::npos) << response.error;
}

TEST(HttpClient, LinksOtherThanHttpAndHttpsAreRefusedWithoutSending) {
  // One scheme that is not for the web, one for local files and links with no scheme at all: each
  // must fail with the same text.
  for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/passwd", "127.0.0.1/hello", ""}) {
    const HttpResponse response = SendAndWait({HttpMethod::Get, url});
    EXPECT_EQ(response.result, HttpResult::ConnectionError) << url;
    EXPECT_NE(response.error.find("not an http or https link"), std::string::npos) << response.error;
  }
}

TEST(HttpClient, AnUntrustedCertificateIsRefused) {
  LoopbackServer server(/*tls=*/true);
  server.routes().Get("/hello", [](const httplib::Request&, httplib::Response& r) {
    r.set_content("hi there", "text/plain");
  });
  server.Start();
  // Url builds an http link unless told otherwise, so the scheme is given to match the TLS server.
  const HttpResponse response = SendAndWait({HttpMethod::Get, server.Url("/hello", "https")});
  EXPECT_EQ(response.result, HttpResult::ConnectionError);
  // A refused connection has the same result, so the text is what shows that the certificate was
  // the cause.
  EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

}  // namespace
}  // namespace engine::testing
