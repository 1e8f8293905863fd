// HttpClient: GET of text and of images over http, https and file URLs, on
// libcurl's multi interface. The transfers are pumped once per frame from
// BeforeRoutines (frame step 6), right before the routines that await them, so
// a routine that awaits a request resumes in the frame its transfer ended.
//
//   auto request = HttpClient::GetText(url);
//   co_await request;
//   if (request->isNetworkError() || request->isHttpError()) Log::Info(request->error());
//
// TLS peers are verified against the system's roots; a self-signed server is
// refused. Every transfer is bounded in time and in body size; the size bound
// is enforced in the write callback as well, since a body sent without a
// Content-Length slips past libcurl's own limit. A proxy is never used for
// loopback addresses.
// Dependencies: libcurl, platform/core, platform/media (Texture::Decode).
// Threading: main thread only; libcurl runs no threads of its own here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/World.h"

namespace platform {

class Texture;

/// Bounds of one transfer. Defaults suit the game's small JSON files and pictures.
struct HttpLimits {
  /// Whole transfer, connection included, in seconds.
  double timeoutSeconds = 20.0;
  /// Largest body accepted, in bytes; a larger one ends the transfer with an error.
  size_t maxBodyBytes = 8u * 1024u * 1024u;
};

/// One GET. Shared between the client (while it runs) and its issuer; await
/// it from a routine with `co_await request`. Results are valid once isDone().
class Request : public AsyncOperation {
 public:
  enum class Kind { Text, Image };
  enum class Result { InProgress, Success, NetworkError, HttpError };

  Request(std::string url, Kind kind);
  ~Request() override;

  const std::string& url() const { return url_; }
  Kind kind() const { return kind_; }
  bool isDone() const override { return result_ != Result::InProgress; }
  Result result() const { return result_; }
  /// The transfer failed: refused, unreachable, timed out, TLS refused, body
  /// over the bound, an unsupported URL, cancelled, or (image requests) a body
  /// that is not a picture. No status or body is usable then.
  bool isNetworkError() const { return result_ == Result::NetworkError; }
  /// The server answered with a status of 400 or more; the body is its page.
  bool isHttpError() const { return result_ == Result::HttpError; }
  /// What went wrong, for the log ("" on success).
  const std::string& error() const { return error_; }
  /// HTTP status (0 for file URLs and for transfers that got no answer).
  long status() const { return status_; }
  /// The body as bytes and as text (as received; no charset conversion).
  const std::vector<uint8_t>& body() const { return body_; }
  std::string text() const { return std::string(body_.begin(), body_.end()); }
  /// The decoded picture of a successful image request; null otherwise.
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  /// Stops the transfer; the request ends as a network error "cancelled".
  /// Called by the awaiting routine's end. No effect once done.
  void Cancel() override;

  /// Write callback's entry: appends or refuses bytes beyond the bound.
  bool Append(const char* data, size_t n);

 private:
  friend class HttpClient;
  void Finish(Result result, std::string error);

  std::string url_;
  Kind kind_;
  Result result_ = Result::InProgress;
  std::string error_;
  long status_ = 0;
  std::vector<uint8_t> body_;
  std::shared_ptr<Texture> texture_;
  size_t maxBodyBytes_ = 0;
  bool overBound_ = false;
  char curlError_[256] = {};
  void* easy_ = nullptr;                // CURL*, owned while the transfer runs
  class HttpClient* client_ = nullptr;  // set while the transfer runs
};

/// The engine's HTTP service. Reach it as World::Get().Service<HttpClient>()
/// or through the static GetText/GetTexture.
class HttpClient : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Network;
  HttpClient();
  ~HttpClient() override;

  /// Starts a GET of `url` whose body is kept as text.
  static std::shared_ptr<Request> GetText(const std::string& url);
  /// Starts a GET of `url` whose body is decoded to a texture when it arrives.
  static std::shared_ptr<Request> GetTexture(const std::string& url);

  /// Starts a request on this client. A URL that is not http, https or file
  /// ends at once as a network error.
  std::shared_ptr<Request> Start(const std::string& url, Request::Kind kind);

  /// Bounds for requests started from now on.
  void limits(const HttpLimits& value) { limits_ = value; }
  const HttpLimits& limits() const { return limits_; }

  /// Advances the transfers without blocking and ends those that finished.
  void Pump();
  /// Waits up to `milliseconds` for network activity (tests and tools that
  /// step frames in a tight loop use it instead of spinning).
  void WaitForActivity(int milliseconds);
  /// Transfers still running.
  size_t activeCount() const { return active_.size(); }

  void BeforeRoutines() override { Pump(); }

 private:
  friend class Request;
  void Remove(Request& request);
  void Complete(Request& request, int curlCode);

  void* multi_ = nullptr;  // CURLM*
  HttpLimits limits_;
  std::vector<std::shared_ptr<Request>> active_;
};

}  // namespace platform
