// WebRequestManager: HTTP GET, POST, PUT and DELETE, the latter two with a JSON body, each answered through
// one of two callbacks: onSuccess with the response body, or onError with the error text. Every call
// returns at once; the request runs on the platform's HTTP client and its answer comes back on the main
// thread. Anything but a successful exchange (no connection, an HTTP status of 400 or more, a reply that
// could not be received whole) goes to onError; nothing is thrown and nothing is retried.
//
//   Main::WebRequest()->Get(url, [](const std::string& body) { ... }, [](const std::string& error) { ... });
#pragma once

#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "engine/platform/http_client.h"
#include "engine/scene/component.h"
#include "framework/registry/game_framework_component.h"

class WebRequestManager : public GameFrameworkComponent {
 public:
  using Callback = engine::Delegate<void(const std::string&)>;

  void Get(const std::string& url, Callback onSuccess = {}, Callback onError = {});
  void Post(const std::string& url, const std::string& jsonData, Callback onSuccess = {},
            Callback onError = {});
  void Put(const std::string& url, const std::string& jsonData, Callback onSuccess = {},
           Callback onError = {});
  void Delete(const std::string& url, Callback onSuccess = {}, Callback onError = {});

  void OnDestroy() override { http_.reset(); }

 private:
  void Send(engine::HttpRequest request, Callback onSuccess, Callback onError);
  engine::Routine HandleRequest(engine::HttpRequest request, Callback onSuccess, Callback onError);
  std::unique_ptr<engine::HttpClient> http_;
};
