// HttpClient: the libcurl multi handle, the bounded transfers and their
// completion into requests, pumped once per frame. Depends on libcurl and
// platform/media (decoding). Main thread.
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/media/Texture.h"

namespace platform {
namespace {

void GlobalInit() {
  // Once per process; libcurl's global state outlives every World.
  static const bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)done;
}

bool HasScheme(const std::string& url, const char* scheme) {
  size_t n = std::char_traits<char>::length(scheme);
  if (url.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* request = static_cast<Request*>(user);
  size_t n = size * count;
  return request->Append(data, n) ? n : 0;  // a short count aborts the transfer
}

std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", s);
  return buf;
}

}  // namespace

// Request ------------------------------------------------------------------

Request::Request(std::string url, Kind kind) : url_(std::move(url)), kind_(kind) {}

Request::~Request() = default;

bool Request::Append(const char* data, size_t n) {
  if (body_.size() + n > maxBodyBytes_) {
    overBound_ = true;
    return false;
  }
  body_.insert(body_.end(), data, data + n);
  return true;
}

void Request::Finish(Result result, std::string error) {
  result_ = result;
  error_ = std::move(error);
  if (result != Result::Success && result != Result::HttpError) body_.clear();
}

void Request::Cancel() {
  if (isDone()) return;
  HttpClient* client = client_;
  Finish(Result::NetworkError, "cancelled (GET " + url_ + ")");
  if (client) client->Remove(*this);  // may drop the client's reference: nothing after this
}

// HttpClient ----------------------------------------------------------------

HttpClient::HttpClient() {
  GlobalInit();
  multi_ = curl_multi_init();
  BL_ASSERT(multi_ != nullptr, "curl_multi_init failed");
}

HttpClient::~HttpClient() {
  auto running = active_;
  for (auto& r : running) {
    r->Finish(Request::Result::NetworkError, "the HTTP client shut down (GET " + r->url_ + ")");
    Remove(*r);
  }
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<Request> HttpClient::GetText(const std::string& url) {
  return World::Get().Service<HttpClient>().Start(url, Request::Kind::Text);
}

std::shared_ptr<Request> HttpClient::GetTexture(const std::string& url) {
  return World::Get().Service<HttpClient>().Start(url, Request::Kind::Image);
}

std::shared_ptr<Request> HttpClient::Start(const std::string& url, Request::Kind kind) {
  auto request = std::make_shared<Request>(url, kind);
  if (!HasScheme(url, "http://") && !HasScheme(url, "https://") && !HasScheme(url, "file://")) {
    request->Finish(Request::Result::NetworkError, "unsupported URL (only http, https and file): '" + url + "'");
    return request;
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    request->Finish(Request::Result::NetworkError, "cannot create a transfer (GET " + url + ")");
    return request;
  }
  request->maxBodyBytes_ = limits_.maxBodyBytes;
  auto ms = static_cast<long>(limits_.timeoutSeconds * 1000.0);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->curlError_);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, ms));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // A redirect may never turn a web address into a local file.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, BLINGROAD_DISPLAY_NAME "/" BLINGROAD_VERSION_STRING);
  // Compressed bodies are counted after decoding, so the bound also stops a
  // small archive that inflates to a huge body.
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    request->Finish(Request::Result::NetworkError, "cannot start the transfer (GET " + url + ")");
    return request;
  }
  request->easy_ = easy;
  request->client_ = this;
  active_.push_back(request);
  return request;
}

void HttpClient::Remove(Request& request) {
  auto it = std::find_if(active_.begin(), active_.end(), [&](auto& r) { return r.get() == &request; });
  std::shared_ptr<Request> keep;
  if (it != active_.end()) {
    keep = std::move(*it);
    active_.erase(it);
  }
  if (request.easy_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request.easy_));
    curl_easy_cleanup(static_cast<CURL*>(request.easy_));
    request.easy_ = nullptr;
  }
  request.client_ = nullptr;
}

void HttpClient::Complete(Request& request, int code) {
  CURL* easy = static_cast<CURL*>(request.easy_);
  const std::string where = " (GET " + request.url_ + ")";
  if (code != CURLE_OK) {
    std::string why;
    if (request.overBound_ || code == CURLE_FILESIZE_EXCEEDED)
      why = "the body exceeds " + std::to_string(request.maxBodyBytes_) + " bytes";
    else if (code == CURLE_OPERATION_TIMEDOUT)
      why = "timed out after " + Seconds(limits_.timeoutSeconds) + " s";
    else if (request.curlError_[0])
      why = request.curlError_;
    else
      why = curl_easy_strerror(static_cast<CURLcode>(code));
    request.Finish(Request::Result::NetworkError, why + where);
    return;
  }
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  request.status_ = status;
  if (status >= 400) {
    request.Finish(Request::Result::HttpError, "HTTP error " + std::to_string(status) + where);
    return;
  }
  if (request.kind_ == Request::Kind::Image) {
    try {
      request.texture_ = Texture::Decode(request.body_);
    } catch (const std::exception& e) {
      request.Finish(Request::Result::NetworkError, std::string("the body is not a picture: ") + e.what() + where);
      return;
    }
  }
  request.Finish(Request::Result::Success, "");
}

void HttpClient::Pump() {
  if (active_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Request* raw = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
    auto it = std::find_if(active_.begin(), active_.end(), [&](auto& r) { return r.get() == raw; });
    if (it == active_.end()) continue;
    std::shared_ptr<Request> request = *it;
    Complete(*request, msg->data.result);
    Remove(*request);
  }
}

void HttpClient::WaitForActivity(int milliseconds) {
  if (active_.empty()) return;
  curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, milliseconds, nullptr);
}

}  // namespace platform
