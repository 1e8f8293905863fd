// HttpClient: the libcurl multi handle for http and https, the reads of
// local files (with the checks that keep one from blocking), the hand-over of
// picture bodies to the PictureWorker and back, pumped once per frame.
// Depends on libcurl and platform/media (PictureWorker, Texture). Main thread;
// only the decoding runs on the worker's thread.
#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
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

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

/// The local path a file URL names: "file:///p" or "file://localhost/p",
/// escapes decoded, query and fragment dropped. False with `why` otherwise.
bool LocalPath(const std::string& url, std::string& path, std::string& why) {
  std::string rest = url.substr(std::char_traits<char>::length("file://"));
  if (HasScheme(rest, "localhost/")) rest.erase(0, std::char_traits<char>::length("localhost"));
  if (rest.empty() || rest[0] != '/') {
    why = "a file URL must name an absolute path on this machine";
    return false;
  }
  rest = rest.substr(0, rest.find_first_of("?#"));
  path.clear();
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    const int hi = i + 2 < rest.size() ? HexDigit(rest[i + 1]) : -1;
    const int lo = hi >= 0 ? HexDigit(rest[i + 2]) : -1;
    if (lo < 0 || (hi == 0 && lo == 0)) {
      why = "a bad escape in the file URL";
      return false;
    }
    path += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

/// True when `path`, links resolved, lies in the folder of `documentPath`
/// (or below it); `resolved` is then the path to open.
bool InFolderOf(const std::string& documentPath, const std::string& path, std::string& resolved, std::string& why) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = fs::canonical(fs::path(documentPath).parent_path(), ec);
  if (ec) {
    why = "the folder of its document cannot be resolved: " + ec.message();
    return false;
  }
  // canonical() only looks at names (lstat), so it never opens a FIFO.
  const fs::path target = fs::canonical(path, ec);
  if (ec) {
    why = "cannot read " + path + ": " + ec.message();
    return false;
  }
  std::string prefix = folder.native();
  if (prefix.empty() || prefix.back() != '/') prefix += '/';
  if (target.native().compare(0, prefix.size(), prefix) != 0) {
    why = "refused: a document may name local files only in its own folder " + folder.native();
    return false;
  }
  resolved = target.native();
  return true;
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

void Request::Finish(Result result, std::string error) {
  result_ = result;
  error_ = std::move(error);
  if (result != Result::Success && result != Result::HttpError) body_.clear();
}

void Request::Cancel() {
  if (isDone()) return;
  HttpClient* client = client_;
  Finish(Result::NetworkError, "cancelled" + Where());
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
    r->Finish(Request::Result::NetworkError, "the HTTP client shut down" + r->Where());
    Remove(*r);
  }
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<Request> HttpClient::GetText(const std::string& url, const UrlOrigin& origin, size_t maxBodyBytes) {
  return World::Get().Service<HttpClient>().Start(url, Request::Kind::Text, origin, maxBodyBytes);
}

std::shared_ptr<Request> HttpClient::GetTexture(const std::string& url, const UrlOrigin& origin) {
  return World::Get().Service<HttpClient>().Start(url, Request::Kind::Image, origin);
}

std::shared_ptr<Request> HttpClient::Start(const std::string& url, Request::Kind kind, const UrlOrigin& origin,
                                           size_t maxBodyBytes) {
  auto request = std::make_shared<Request>(url, kind);
  request->from_ = origin.from();
  request->maxBodyBytes_ = maxBodyBytes == 0 ? limits_.maxBodyBytes : std::min(maxBodyBytes, limits_.maxBodyBytes);
  request->sentFrame_ = Time::frameCount();
  if (HasScheme(url, "file://")) {
    std::string path, why;
    if (!LocalPath(url, path, why)) {
      request->Finish(Request::Result::NetworkError, why + request->Where());
      return request;
    }
    if (!origin.setting()) {
      std::string documentPath, resolved;
      if (!HasScheme(origin.document(), "file://") || !LocalPath(origin.document(), documentPath, why)) {
        request->Finish(Request::Result::NetworkError,
                        "refused: a downloaded document may name only http and https addresses" + request->Where());
        return request;
      }
      if (!InFolderOf(documentPath, path, resolved, why)) {
        request->Finish(Request::Result::NetworkError, why + request->Where());
        return request;
      }
      path = resolved;
    }
    // Read at the next pump, like a transfer that ends at once.
    request->filePath_ = path;
    request->client_ = this;
    active_.push_back(request);
    return request;
  }
  if (!HasScheme(url, "http://") && !HasScheme(url, "https://")) {
    request->Finish(Request::Result::NetworkError,
                    "unsupported URL (only http, https and file): '" + url + "'" +
                        (origin.from().empty() ? "" : " (address from " + origin.from() + ")"));
    return request;
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    request->Finish(Request::Result::NetworkError, "cannot create a transfer" + request->Where());
    return request;
  }
  auto ms = static_cast<long>(limits_.timeoutSeconds * 1000.0);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReadHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->curlError_);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, ms));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request->maxBodyBytes_));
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
    request->Finish(Request::Result::NetworkError, "cannot start the transfer" + request->Where());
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
  if (request.decodeTicket_) {
    pictures_.Forget(request.decodeTicket_);
    request.decodeTicket_ = 0;
  }
  request.client_ = nullptr;
}

void HttpClient::Fail(Request& request, std::string error) {
  request.Finish(Request::Result::NetworkError, std::move(error) + request.Where());
  Remove(request);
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

void HttpClient::ReadFile(Request& request) {
  const std::string path = std::move(request.filePath_);
  request.filePath_.clear();
  const std::string bound = "the file exceeds " + std::to_string(request.maxBodyBytes_) + " bytes";
  // Looked at before it is opened: opening a FIFO would wait for a writer.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return Fail(request, "cannot read " + path + ": " + std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return Fail(request, "refused: " + path + " is not a regular file");
  if (static_cast<uint64_t>(st.st_size) > request.maxBodyBytes_) {
    request.overBound_ = true;
    return Fail(request, bound);
  }
  // Non-blocking, and checked again once open, in case the name was swapped
  // for something else in between.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fail(request, "cannot read " + path + ": " + std::strerror(errno));
  std::string why;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    why = "refused: " + path + " is not a regular file";
  else if (static_cast<uint64_t>(st.st_size) > request.maxBodyBytes_) {
    why = bound;
    request.overBound_ = true;
  }
  char buffer[64 * 1024];
  while (why.empty()) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) why = "cannot read " + path + ": " + std::strerror(errno);
    if (n <= 0) break;
    if (!request.Append(buffer, static_cast<size_t>(n))) why = bound;  // it grew while we read
  }
  ::close(fd);
  if (!why.empty()) return Fail(request, why);
  BodyArrived(request);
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

void HttpClient::BodyArrived(Request& request) {
  if (request.kind_ == Request::Kind::Image) {
    request.decodeTicket_ = pictures_.Submit(std::move(request.body_));
    request.body_.clear();
    return;
  }
  request.Finish(Request::Result::Success, "");
  Remove(request);
}

void HttpClient::Advance(Request& request, bool wait) {
  if (!request.filePath_.empty()) ReadFile(request);
  if (request.isDone()) return;
  if (request.easy_) {
    if (!request.transferEnded_) {
      if (!wait) return;
      WaitForTransfer(request);
    }
    ApplyTransfer(request);
    if (request.isDone()) return;
  }
  if (request.decodeTicket_) {
    std::optional<DecodedPicture> picture;
    if (wait)
      picture = pictures_.Take(request.decodeTicket_);
    else
      picture = pictures_.TryTake(request.decodeTicket_);
    if (!picture) return;
    request.decodeTicket_ = 0;
    if (!picture->ok()) return Fail(request, "the body is not a picture: " + picture->error);
    request.texture_ = Texture::FromPicture(std::move(*picture));
    request.Finish(Request::Result::Success, "");
    Remove(request);
  }
}

void HttpClient::Pump() {
  if (active_.empty()) return;
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  CollectEnded();
  // In lockstep a request is due in the first frame after the one that sent
  // it, never sooner and never later.
  const int64_t frame = Time::frameCount();
  std::vector<std::shared_ptr<Request>> due;
  for (auto& r : active_)
    if (!lockstep_ || r->sentFrame_ < frame) due.push_back(r);
  for (auto& r : due)
    if (!r->isDone()) Advance(*r, lockstep_);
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
