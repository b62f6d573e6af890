// HTTP requests off the main thread: GET, POST, PUT and DELETE over http and https, with certificates
// verified and time-outs on the connection and the whole exchange. The answer comes back on the main thread,
// through the world's main-thread queue, to a callback that is skipped once its target is gone.
//
//   http.Send({HttpMethod::Get, "https://example.org/config"},
//             Delegate<void(const HttpResponse&)>::Bind(*this, [this](const HttpResponse& r) { ... }));
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/enum_names.h"
#include "engine/core/main_thread_queue.h"

namespace engine {

ENGINE_ENUM(HttpMethod, uint8_t, Get, Post, Put, Delete)

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::string body;  // sent by POST and PUT (and DELETE when not empty)
  HttpHeaders headers;
  double connectTimeout = 10;  // seconds to reach the server
  double timeout = 30;         // seconds for the whole exchange
};

// Success: an answer below 400. ConnectionError: no answer (refused, name not resolved, time-out, bad
// certificate, a link that is not http or https). ProtocolError: an answer of 400 or more.
ENGINE_ENUM(HttpResult, uint8_t, Success, ConnectionError, ProtocolError)

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  long status = 0;    // the HTTP status; 0 without an answer
  std::string body;   // the answer's body, also for an error status
  std::string error;  // empty on success: "HTTP/1.1 404 Not Found", or why there was no answer
  HttpHeaders headers;
  bool ok() const { return result == HttpResult::Success; }
};

using HttpCallback = Delegate<void(const HttpResponse&)>;

class HttpClient {
 public:
  // Answers go to the given queue; by default the current world's. The client must go before the queue.
  HttpClient();
  explicit HttpClient(MainThreadQueue& mainThread);
  // Cancels what is under way and waits for its threads; a cancelled request calls nothing.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Returns at once; `done` runs on the main thread with the answer, also when the request is refused.
  void Send(HttpRequest request, HttpCallback done);
  // Requests still under way on their threads.
  size_t pending() const;

 private:
  struct Job;
  void ReapFinished();

  MainThreadQueue& mainThread_;
  std::vector<std::unique_ptr<Job>> jobs_;
};

// Performs a request on the calling thread; `cancel` (when set) aborts it once true. For workers.
HttpResponse PerformHttp(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr);

}  // namespace engine
