// HttpClient: the requests' bookkeeping, the reads of local files (with the
// checks that keep one from blocking), the hand-over of picture bodies to the
// PictureWorker and back, pumped once per frame. The transfers themselves are
// the front end's: libcurl's multi handle on the desktop (CurlTransfers.cpp),
// the browser's fetch in the page (FetchTransfers.cpp).
// Depends on platform/media (PictureWorker, Texture). Main thread; only the
// decoding runs on the worker's thread.
#include "platform/net/HttpClient.h"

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
namespace {}  // namespace

// Compares the start of the text without regard to case. Only the text is lowered, so `scheme`
// must be given in lower case. It also serves for header names and host prefixes.
bool HasScheme(const std::string& url, const char* scheme) {
  size_t n = std::char_traits<char>::length(scheme);
  if (url.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

namespace {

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
  // The test includes the slash but the cut leaves it: "localhost/p" becomes "/p", while
  // "localhostx/p" stays as it is and fails the next check.
  if (HasScheme(rest, "localhost/")) rest.erase(0, std::char_traits<char>::length("localhost"));
  if (rest.empty() || rest[0] != '/') {
    why = "a file URL must name an absolute path on this machine";
    return false;
  }
  // Cut before the escapes are decoded, so that an escaped question mark stays part of the name:
  // "/a%3Fb?c" gives "/a?b".
  rest = rest.substr(0, rest.find_first_of("?#"));
  path.clear();
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    // Both digits must lie inside the string; a text ending in "%4" gives -1 here, which also
    // keeps the next line from reading past the end.
    const int hi = i + 2 < rest.size() ? HexDigit(rest[i + 1]) : -1;
    const int lo = hi >= 0 ? HexDigit(rest[i + 2]) : -1;
    // %00 is refused along with malformed escapes: a zero byte would end the path early once it is
    // passed on as a C string.
    if (lo < 0 || (hi == 0 && lo == 0)) {
      why = "a bad escape in the file URL";
      return false;
    }
    // For "%2F" this is 2 * 16 + 15 = 47, a slash. The loop's own step then passes the third
    // character.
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
  // Both sides are resolved to real paths before they are compared, so links and ".." parts,
  // including ones that were escaped in the URL, are judged by where they lead.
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
  // The closing slash makes the comparison stop at a folder boundary: without it "/data/maps"
  // would also admit "/data/maps2/x". The root folder already ends in one.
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
  // A body of exactly maxBodyBytes_ still fits. A piece that would pass the bound is refused
  // whole, with nothing of it appended.
  if (body_.size() + n > maxBodyBytes_) {
    overBound_ = true;
    return false;
  }
  body_.insert(body_.end(), data, data + n);
  return true;
}

// Only records the outcome. While the request is in active_, the caller must follow with Remove,
// or its handle and list entry stay behind.
void Request::Finish(Result result, std::string error) {
  result_ = result;
  error_ = std::move(error);
  // An HTTP error keeps its body, since that is the server's page; a network error drops whatever
  // part had arrived.
  if (result != Result::Success && result != Result::HttpError) body_.clear();
}

void Request::Cancel() {
  if (isDone()) return;
  // Null for a request that was refused in Start and never joined a client, in which case there is
  // nothing to release.
  HttpClient* client = client_;
  Finish(Result::NetworkError, "cancelled" + Where());
  if (client) client->Remove(*this);  // may drop the client's reference: nothing after this
}

// HttpClient ----------------------------------------------------------------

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
  std::string why;
  if (!StartTransfer(*request, why)) {
    request->Finish(Request::Result::NetworkError, why + request->Where());
    return request;
  }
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
  if (request.easy_) EndTransfer(request);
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

void HttpClient::ReadFile(Request& request) {
  const std::string path = std::move(request.filePath_);
  // A non-empty filePath_ is what tells Advance that a read is still due, and a moved-from string
  // need not be empty, so it is cleared explicitly.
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
  // Skipped when the second check already found a reason. A read of 0 bytes is the end of the
  // file; an interrupted read is tried again. Every way out of the loop reaches the close below.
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

// A text request ends here. An image request only trades its body for a ticket and stays in
// active_ until Advance collects the picture.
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
      if (!request.transferEnded_) return;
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
  PollTransfers();
  // In lockstep a request is due in the first frame after the one that sent
  // it, never sooner and never later.
  const int64_t frame = Time::frameCount();
  std::vector<std::shared_ptr<Request>> due;
  for (auto& r : active_)
    if (!lockstep_ || r->sentFrame_ < frame) due.push_back(r);
  for (auto& r : due)
    if (!r->isDone()) Advance(*r, lockstep_);
}

}  // namespace platform
