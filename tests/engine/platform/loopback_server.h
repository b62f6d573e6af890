// A web server on 127.0.0.1 at a free port, for as long as the object lives, and a way to wait for an
// answer on the main thread.
#pragma once

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/http_client.h"
#include "engine/scene/world.h"

namespace engine::testing {

inline std::filesystem::path PlatformFixtures() {
  return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

class LoopbackServer {
 public:
  // A plain server, or with `tls` one that shows a self-signed certificate.
  explicit LoopbackServer(bool tls = false)
      : server_(
            tls ? std::make_unique<httplib::SSLServer>((PlatformFixtures() / "self_signed_cert.pem").c_str(),
                                                       (PlatformFixtures() / "self_signed_key.pem").c_str())
                : std::make_unique<httplib::Server>()) {}
  ~LoopbackServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::Server& routes() { return *server_; }

  // Starts listening; call after adding the routes.
  void Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  std::string Url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  int port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

// Runs frames until the callback has been called or five seconds have passed.
template <class Done>
void FrameUntil(World& world, Done done) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  double now = 0;
  while (!done() && std::chrono::steady_clock::now() < give_up) {
    world.Frame(now += 0.01);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Sends one request and waits for its answer on this thread.
inline HttpResponse SendAndWait(HttpRequest request) {
  World world;
  HttpClient client(world.mainThread());
  std::optional<HttpResponse> answer;
  client.Send(std::move(request), [&](const HttpResponse& r) { answer = r; });
  FrameUntil(world, [&] { return answer.has_value(); });
  if (!answer) {
    HttpResponse none;
    none.error = "no answer within five seconds";
    return none;
  }
  return *answer;
}

}  // namespace engine::testing
