/*
 * Runs HTTP requests with curl, each on a thread of its own, and delivers the answers through the
 * main thread's queue. Send() starts a Job whose worker blocks in PerformHttp() and then posts the
 * callback. The Job's two atomics are what both threads share: the client sets cancel, the worker
 * sets finished. Finished jobs are joined at the next Send() or in the destructor.
 */
#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "engine/platform/url_rules.h"
#include "engine/scene/world.h"

namespace engine {

struct HttpClient::Job {
  std::atomic<bool> cancel = false;
  std::atomic<bool> finished = false;
  std::thread worker;
};

namespace {

void InitialiseCurlOnce() {
  static std::once_flag once;
  // Workers may arrive here together, and curl's global start must not run twice at once.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What curl hands the callbacks while a request runs.
struct Exchange {
  HttpResponse response;
  std::string statusLine;
  const std::atomic<bool>* cancel = nullptr;
};

size_t CollectBody(char* data, size_t size, size_t count, void* exchange) {
  // Called once per chunk, so the body grows piece by piece. The data has no terminating zero,
  // hence the explicit length.
  static_cast<Exchange*>(exchange)->response.body.append(data, size * count);
  // Any other count would make curl abort the transfer.
  return size * count;
}

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

size_t CollectHeader(char* data, size_t size, size_t count, void* target) {
  auto& exchange = *static_cast<Exchange*>(target);
  // curl hands over one header line per call, with its line ending, which Trimmed removes.
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    // A new answer (after a redirect or a 100 Continue) replaces the headers of the one before.
    exchange.statusLine = Trimmed(line);
    exchange.response.headers.clear();
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    exchange.response.headers.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
  }
  return size * count;
}

int CheckCancel(void* target, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* cancel = static_cast<Exchange*>(target)->cancel;
  // A nonzero value makes curl stop the transfer with an error. curl calls this during idle waits
  // too, so a stalled request can still be cancelled.
  return cancel && cancel->load() ? 1 : 0;
}

long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000)); }

void SetMethod(CURL* curl, const HttpRequest& request) {
  const bool sendsBody = request.method == HttpMethod::Post || request.method == HttpMethod::Put ||
                         (request.method == HttpMethod::Delete && !request.body.empty());
  // This replaces only the verb; the POST options below still make curl send the body.
  if (request.method == HttpMethod::Put) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
  if (request.method == HttpMethod::Delete) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
  if (sendsBody) {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // The explicit size lets a body contain zero bytes, and an empty one be sent.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    // curl keeps this pointer without copying, so the request must outlive the transfer.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
  }
}

curl_slist* HeaderList(const HttpRequest& request) {
  curl_slist* list = nullptr;
  for (const auto& [name, value] : request.headers) {
    // "Name;" is curl's way of sending a header with an empty value.
    std::string line = name;
    if (value.empty())
      line += ";";
    else
      line.append(": ").append(value);
    // curl copies the line, so the local string may go. The caller frees the finished list.
    list = curl_slist_append(list, line.c_str());
  }
  // Small bodies go at once, without waiting for a "100 Continue".
  return curl_slist_append(list, "Expect:");
}

void SetSafety(CURL* curl, const HttpRequest& request) {
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // The URL check in PerformHttp sees only the first address; this holds redirects to the same
  // schemes.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: safe on worker threads
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeout));
  // Bounds the whole transfer, connecting included.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeout));
}

HttpResponse Refused(std::string why) {
  HttpResponse response;
  response.error = std::move(why);
  return response;
}

}  // namespace

// Blocks until the answer is complete, fails or is cancelled. Failures come back in the response's
// error text.
HttpResponse PerformHttp(const HttpRequest& request, const std::atomic<bool>* cancel) {
  if (!IsWebUrl(request.url)) return Refused("not an http or https link: \"" + request.url + "\"");
  InitialiseCurlOnce();
  CURL* curl = curl_easy_init();
  if (!curl) return Refused("cannot start an HTTP request");
  Exchange exchange;
  exchange.cancel = cancel;
  // curl writes here during the transfer, so the buffer must live until the handle is cleaned up.
  char errorText[CURL_ERROR_SIZE] = "";
  curl_slist* headers = HeaderList(request);
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, CollectHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &exchange);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancel);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &exchange);
  SetSafety(curl, request);
  SetMethod(curl, request);

  const CURLcode code = curl_easy_perform(curl);
  HttpResponse& response = exchange.response;
  if (code != CURLE_OK) {
    response.result = HttpResult::ConnectionError;
    // curl does not fill the buffer for every error; the general text for the code stands in.
    response.error = errorText[0] ? errorText : curl_easy_strerror(code);
  } else {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // A 404 is a completed exchange: it becomes a ProtocolError with its headers and body kept,
    // and its status line, such as "HTTP/1.1 404 Not Found", as the error.
    const bool failed = response.status >= 400;
    response.result = failed ? HttpResult::ProtocolError : HttpResult::Success;
    if (failed)
      response.error =
          exchange.statusLine.empty() ? "HTTP " + std::to_string(response.status) : exchange.statusLine;
  }
  // Freed only after the transfer, as curl uses the list without copying it.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return response;
}

HttpClient::HttpClient() : HttpClient(World::Current().mainThread()) {}

// Only a reference is kept, so the queue must outlive the client and its workers.
HttpClient::HttpClient(MainThreadQueue& mainThread) : mainThread_(mainThread) {}

HttpClient::~HttpClient() {
  // All are cancelled before the first join, so the workers wind down together and not one after
  // another.
  for (auto& job : jobs_) job->cancel = true;
  for (auto& job : jobs_) job->worker.join();
}

void HttpClient::Send(HttpRequest request, HttpCallback done) {
  ReapFinished();
  auto job = std::make_unique<Job>();
  // The worker keeps this plain pointer: the Job stays at its place on the heap when jobs_ grows
  // and moves its unique_ptrs.
  Job* raw = job.get();
  MainThreadQueue& queue = mainThread_;
  job->worker = std::thread([raw, &queue, request = std::move(request), done = std::move(done)] {
    HttpResponse response = PerformHttp(request, &raw->cancel);
    // A request already cancelled here never calls done.
    if (!raw->cancel) queue.Post([done, response = std::move(response)] { done(response); });
    // Set last, after the post: a job that no longer counts as pending has its callback in the
    // queue, though perhaps not yet run.
    raw->finished = true;
  });
  jobs_.push_back(std::move(job));
}

size_t HttpClient::pending() const {
  return static_cast<size_t>(
      std::count_if(jobs_.begin(), jobs_.end(), [](const auto& job) { return !job->finished; }));
}

void HttpClient::ReapFinished() {
  std::erase_if(jobs_, [](std::unique_ptr<Job>& job) {
    if (!job->finished) return false;
    // Needed before the erase, since destroying a joinable std::thread ends the program. The wait
    // is short, as the worker has nothing left to do.
    job->worker.join();
    return true;
  });
}

}  // namespace engine
