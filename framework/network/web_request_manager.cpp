/*
 * Turns each HTTP verb into a request and passes it through Send, which starts one HandleRequest
 * routine per call. That routine gives the request to the shared client, waits until the response
 * has landed in its own slot, and then calls one of the two callbacks. Since routines share only
 * the client, a request does not wait here for an earlier one to finish.
 */
#include "framework/network/web_request_manager.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace {
engine::HttpRequest WithJson(engine::HttpMethod method, const std::string& url, const std::string& json) {
  engine::HttpRequest request{method, url};
  request.body = json;
  request.headers.emplace_back("Content-Type", "application/json");
  return request;
}
}  // namespace

void WebRequestManager::Get(const std::string& url, Callback onSuccess, Callback onError) {
  Send({engine::HttpMethod::Get, url}, std::move(onSuccess), std::move(onError));
}

void WebRequestManager::Post(const std::string& url, const std::string& jsonData, Callback onSuccess,
                             Callback onError) {
  Send(WithJson(engine::HttpMethod::Post, url, jsonData), std::move(onSuccess), std::move(onError));
}

void WebRequestManager::Put(const std::string& url, const std::string& jsonData, Callback onSuccess,
                            Callback onError) {
  Send(WithJson(engine::HttpMethod::Put, url, jsonData), std::move(onSuccess), std::move(onError));
}

void WebRequestManager::Delete(const std::string& url, Callback onSuccess, Callback onError) {
  Send({engine::HttpMethod::Delete, url}, std::move(onSuccess), std::move(onError));
}

void WebRequestManager::Send(engine::HttpRequest request, Callback onSuccess, Callback onError) {
  // The client is made on the first request and reused by later ones; it is given the current
  // world's main thread, so a world must exist by then.
  if (!http_) http_ = std::make_unique<engine::HttpClient>(engine::World::Current().mainThread());
  engine::Routine routine = HandleRequest(std::move(request), std::move(onSuccess), std::move(onError));
  StartRoutine(std::move(routine));
}

engine::Routine WebRequestManager::HandleRequest(engine::HttpRequest request, Callback onSuccess,
                                                 Callback onError) {
  // The client's callback and the waiting routine both hold this slot, so it lives as long as
  // either needs it. The optional tells no answer yet apart from a failed response, which also
  // ends the wait.
  auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
  http_->Send(std::move(request),
              engine::HttpCallback::Bind(*this, [answer](const engine::HttpResponse& r) { *answer = r; }));
  auto answered = engine::WaitUntil([answer] { return answer->has_value(); });
  co_await answered;
  // The first star reaches the optional and the second the response. The reference stays valid
  // through the callbacks because the routine keeps answer.
  const engine::HttpResponse& response = **answer;
  if (response.ok()) {
    engine::log::Info("Request successful: " + response.body);
    onSuccess(response.body);
  } else {
    engine::log::Error("Request failed: " + response.error);
    onError(response.error);
  }
}
