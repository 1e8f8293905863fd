// CurlTransfers: the desktop's transfers for HttpClient, on libcurl's multi
// interface (no threads: driven from the frame's pump), with TLS verified,
// redirects checked, and the body bound enforced as the bytes arrive.
// Dependencies: libcurl. Threading: main thread.
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/net/HttpClient.h"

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

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* request = static_cast<Request*>(user);
  size_t n = size * count;
  return request->Append(data, n) ? n : 0;  // a short count aborts the transfer
}

size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
  auto* request = static_cast<Request*>(user);
  size_t n = size * count;
  return request->HeaderLine(data, n) ? n : 0;  // a short count aborts the transfer
}

std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", s);
  return buf;
}

}  // namespace

bool Request::HeaderLine(const char* data, size_t n) {
  std::string line(data, n);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (HasScheme(line, "http/")) {  // the status line that opens each response: "HTTP/1.1 302 Found"
    const size_t code = line.find(' ');
    responseStatus_ = code == std::string::npos ? 0 : std::atoi(line.c_str() + code + 1);
    return true;
  }
  // Only a redirect is followed; a Location on any other answer is a header like another.
  if (responseStatus_ < 300 || responseStatus_ > 399) return true;
  constexpr size_t kName = 9;  // "location:"
  if (line.size() < kName || !HasScheme(line, "location:")) return true;
  size_t at = line.find_first_not_of(" \t", kName);
  const std::string target = at == std::string::npos ? "" : line.substr(at);
  // Only an absolute http address leaves TLS: a relative one keeps the scheme.
  if (!HasScheme(target, "http://")) return true;
  char* current = nullptr;
  if (curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_EFFECTIVE_URL, &current) != CURLE_OK || !current ||
      !HasScheme(current, "https://"))
    return true;
  refusedRedirect_ = target;
  return false;
}

HttpClient::HttpClient() {
  GlobalInit();
  multi_ = curl_multi_init();
  BL_ASSERT(multi_ != nullptr, "curl_multi_init failed");
}

HttpClient::~HttpClient() {
  auto running = active_;
  for (auto& r : running) {
    r->Finish(Request::Result::NetworkError, "the HTTP client shut down" + r->Where());
    Remove(*r);
  }
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpClient::StartTransfer(Request& request, std::string& why) {
  const std::string& url = request.url_;
  CURL* easy = curl_easy_init();
  if (!easy) {
    why = "cannot create a transfer";
    return false;
  }
  auto ms = static_cast<long>(limits_.timeoutSeconds * 1000.0);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReadHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.curlError_);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, ms));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes_));
  // Local files never go through libcurl: its file reader would open a FIFO
  // and wait for a writer.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!trustedRoots_.empty()) {
    curl_blob roots{trustedRoots_.data(), trustedRoots_.size(), CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &roots);
  }
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, BLINGROAD_DISPLAY_NAME "/" BLINGROAD_VERSION_STRING);
  // Compressed bodies are counted after decoding, so the bound also stops a
  // small archive that inflates to a huge body.
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    why = "cannot start the transfer";
    return false;
  }
  request.easy_ = easy;
  return true;
}

void HttpClient::EndTransfer(Request& request) {
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request.easy_));
  curl_easy_cleanup(static_cast<CURL*>(request.easy_));
  request.easy_ = nullptr;
}

void HttpClient::PollTransfers() {
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  CollectEnded();
}

void HttpClient::CollectEnded() {
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Request* raw = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
    auto it = std::find_if(active_.begin(), active_.end(), [&](auto& r) { return r.get() == raw; });
    if (it == active_.end()) continue;
    (*it)->transferEnded_ = true;
    (*it)->transferCode_ = msg->data.result;
  }
}

void HttpClient::WaitForTransfer(Request& request) {
  // libcurl ends the transfer at its time-out; the deadline is only a guard.
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long>(limits_.timeoutSeconds * 1000.0) + 2000);
  auto* multi = static_cast<CURLM*>(multi_);
  while (!request.transferEnded_ && std::chrono::steady_clock::now() < deadline) {
    curl_multi_poll(multi, nullptr, 0, 50, nullptr);
    int running = 0;
    curl_multi_perform(multi, &running);
    CollectEnded();
  }
  if (!request.transferEnded_) {
    request.transferEnded_ = true;
    request.transferCode_ = CURLE_OPERATION_TIMEDOUT;
  }
}

void HttpClient::ApplyTransfer(Request& request) {
  CURL* easy = static_cast<CURL*>(request.easy_);
  const int code = request.transferCode_;
  if (code != CURLE_OK) {
    std::string why;
    if (!request.refusedRedirect_.empty()) {
      why = "refused: a redirect from https to plain http (" + Format::Shortened(request.refusedRedirect_, 200) + ")";
    } else if (request.overBound_ || code == CURLE_FILESIZE_EXCEEDED) {
      request.overBound_ = true;
      why = "the body exceeds " + std::to_string(request.maxBodyBytes_) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT)
      why = "timed out after " + Seconds(limits_.timeoutSeconds) + " s";
    else if (code == CURLE_OUT_OF_MEMORY)
      // libcurl's word for a header line past its 100 KB cap (a hostile or
      // broken server); on its own it reads as if the game had run out.
      why =
          "the response cannot be taken in: a header longer than libcurl takes (100 KB), or no memory left "
          "(libcurl: " +
          std::string(request.curlError_[0] ? request.curlError_ : curl_easy_strerror(CURLE_OUT_OF_MEMORY)) + ")";
    else if (request.curlError_[0])
      why = request.curlError_;
    else
      why = std::string("libcurl: ") + curl_easy_strerror(static_cast<CURLcode>(code));
    return Fail(request, why);
  }
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  request.status_ = status;
  // The connection goes back to libcurl's pool now; a decode may follow.
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
  curl_easy_cleanup(easy);
  request.easy_ = nullptr;
  if (status >= 400) {
    request.Finish(Request::Result::HttpError, "HTTP error " + std::to_string(status) + request.Where());
    Remove(request);
    return;
  }
  BodyArrived(request);
}

void HttpClient::WaitForActivity(int milliseconds) {
  if (active_.empty()) return;
  const bool transfers =
      std::any_of(active_.begin(), active_.end(), [](auto& r) { return r->easy_ && !r->transferEnded_; });
  if (transfers)
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, milliseconds, nullptr);
  else if (pictures_.outstanding() > 0)
    pictures_.WaitForAny(milliseconds);
}

}  // namespace platform
