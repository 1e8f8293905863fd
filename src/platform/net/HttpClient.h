// HttpClient: GET of text and of images over http and https on libcurl's
// multi interface, and reads of local files named by file URLs. The transfers
// are pumped once per frame from BeforeRoutines (frame step 6), right before
// the routines that await them, so a routine that awaits a request resumes in
// the frame its transfer ended.
//
//   auto request = HttpClient::GetText(url, UrlOrigin::Setting());
//   co_await request;
//   if (request->isNetworkError() || request->isHttpError()) Log::Info(request->error());
//
// Where an address came from decides what it may name (UrlOrigin): a setting
// (the player's --url or the build's default) may be a file URL; an address
// read from a downloaded document must be http or https, except that a
// document read from a file URL may name files in its own folder. A local
// file is read only if it is a regular file no larger than the body bound,
// checked before it is opened (a FIFO or a device is never opened), so a
// file read never blocks a frame.
//
// Image bodies are decoded on the PictureWorker's thread; the request ends,
// texture in hand, in a later pump on the main thread.
//
// Lockstep (headless runs): every request is finished in the first frame
// after the one that sent it, the pump waiting for its transfer (within the
// time-out) and its decode, so that a run repeats whatever the machine's
// speed. Without it (the window) the pump never waits.
//
// TLS peers are verified against the system's roots; a self-signed server is
// refused. Redirects are followed (at most five) to any http or https host,
// except from https to plain http: a body that left TLS on the way could be
// anybody's, so such a redirect ends the request before it is followed. Every transfer is bounded in time and in body
// size; the size bound is enforced in the write callback as well, since a body sent without a Content-Length slips past
// libcurl's own limit. A proxy is never used for loopback addresses. Dependencies: libcurl, platform/core,
// platform/media (Texture, PictureWorker). Threading: main thread only; pictures are decoded on PictureWorker's thread,
// which sees nothing but the bytes handed to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "platform/media/PictureWorker.h"

namespace platform {

class Texture;

/// True when `url` starts with `scheme` ("http://"), in any case.
bool HasScheme(const std::string& url, const char* scheme);

/// Bounds of one transfer. Defaults suit the game's small JSON files and pictures.
struct HttpLimits {
  /// Whole transfer, connection included, in seconds.
  double timeoutSeconds = 20.0;
  /// Largest body accepted, in bytes; a larger one ends the transfer with an error.
  size_t maxBodyBytes = 8u * 1024u * 1024u;
};

/// Where an address came from: decides whether it may name a local file.
class UrlOrigin {
 public:
  /// A setting: the player's (--url, the settings file) or the build's
  /// default. http, https or file. `from` says which, for the log and for the
  /// errors of its requests ("--url", "the settings file PATH"); "" leaves it out.
  static UrlOrigin Setting(std::string from = "") { return UrlOrigin(true, "", std::move(from)); }
  /// Read from the document fetched from `documentUrl`: http or https; a file
  /// URL only when the document is itself a file URL and the file, links
  /// resolved, lies in the document's folder or below it.
  static UrlOrigin FoundIn(std::string documentUrl) { return UrlOrigin(false, std::move(documentUrl), ""); }

  bool setting() const { return setting_; }
  const std::string& document() const { return document_; }
  /// Where a setting was set ("" when not said, and for FoundIn).
  const std::string& from() const { return from_; }

 private:
  UrlOrigin(bool setting, std::string document, std::string from)
      : setting_(setting), document_(std::move(document)), from_(std::move(from)) {}
  bool setting_;
  std::string document_;
  std::string from_;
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
  /// over the bound, an unsupported or disallowed URL, a local file that is
  /// missing or not a regular file, cancelled, or (image requests) a body that
  /// is not a picture. No status or body is usable then.
  bool isNetworkError() const { return result_ == Result::NetworkError; }
  /// The server answered with a status of 400 or more; the body is its page.
  bool isHttpError() const { return result_ == Result::HttpError; }
  /// What went wrong, for the log ("" on success).
  const std::string& error() const { return error_; }
  /// The body was larger than this request's bound (a network error).
  bool overBound() const { return overBound_; }
  size_t maxBodyBytes() const { return maxBodyBytes_; }
  /// HTTP status (0 for file URLs and for transfers that got no answer).
  long status() const { return status_; }
  /// The body as bytes and as text (as received; no charset conversion). An
  /// image request hands its body to the decoder: it is empty once done.
  const std::vector<uint8_t>& body() const { return body_; }
  std::string text() const { return std::string(body_.begin(), body_.end()); }
  /// The decoded picture of a successful image request; null otherwise.
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  /// Stops the transfer; the request ends as a network error "cancelled".
  /// Called by the awaiting routine's end. No effect once done.
  void Cancel() override;

  /// Write callback's entry: appends or refuses bytes beyond the bound.
  bool Append(const char* data, size_t n);
  /// Header callback's entry, one header line of any response on the way:
  /// false (ending the transfer) for a redirect from https to plain http.
  bool HeaderLine(const char* data, size_t n);

 private:
  friend class HttpClient;
  void Finish(Result result, std::string error);
  std::string Where() const { return " (GET " + url_ + (from_.empty() ? "" : "; address from " + from_) + ")"; }

  std::string url_;
  std::string from_;  // UrlOrigin::from() of a setting, for the error texts
  Kind kind_;
  Result result_ = Result::InProgress;
  std::string error_;
  long status_ = 0;
  std::vector<uint8_t> body_;
  std::shared_ptr<Texture> texture_;
  size_t maxBodyBytes_ = 0;
  bool overBound_ = false;
  std::string refusedRedirect_;  // the http address an https response sent us to
  int responseStatus_ = 0;       // of the response whose headers are arriving
  char curlError_[256] = {};
  int64_t sentFrame_ = 0;                   // Time::frameCount() when started
  std::string filePath_;                    // a local file to read, for file URLs
  bool transferEnded_ = false;              // libcurl is done with it ...
  int transferCode_ = 0;                    // ... with this CURLcode
  PictureWorker::Ticket decodeTicket_ = 0;  // its body is being decoded
  void* easy_ = nullptr;                    // the front end's transfer (a CURL*), owned while it runs
  class HttpClient* client_ = nullptr;      // set while the request runs
};

/// The engine's HTTP service. Reach it as World::Get().Service<HttpClient>()
/// or through the static GetText/GetTexture.
class HttpClient : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Network;
  HttpClient();
  ~HttpClient() override;

  /// Starts a GET of `url` whose body is kept as text. `origin` says where the
  /// address came from; there is no default, since only the caller knows.
  /// `maxBodyBytes` (0: the client's limit) bounds this body below the
  /// client's limit, for documents far smaller than a picture.
  static std::shared_ptr<Request> GetText(const std::string& url, const UrlOrigin& origin, size_t maxBodyBytes = 0);
  /// Starts a GET of `url` whose body is decoded to a texture when it arrives.
  static std::shared_ptr<Request> GetTexture(const std::string& url, const UrlOrigin& origin);

  /// Starts a request on this client. A URL that is not http, https or file,
  /// or a file URL its origin may not name, ends at once as a network error.
  /// `maxBodyBytes` as for GetText.
  std::shared_ptr<Request> Start(const std::string& url, Request::Kind kind, const UrlOrigin& origin,
                                 size_t maxBodyBytes = 0);

  /// Roots (PEM) that TLS peers may also be vouched for by, for requests
  /// started from now on; "" for the system's alone. Tests vouch for their
  /// own loopback servers with it.
  void trustedRoots(std::string pem) { trustedRoots_ = std::move(pem); }

  /// Bounds for requests started from now on.
  void limits(const HttpLimits& value) { limits_ = value; }
  const HttpLimits& limits() const { return limits_; }

  /// Lockstep: finish every request in the first frame after the one that
  /// sent it, waiting for it there if need be. For headless runs; off by default.
  bool lockstep() const { return lockstep_; }
  void lockstep(bool value) { lockstep_ = value; }

  /// Advances the transfers and ends those that finished; waits only in lockstep.
  void Pump();
  /// Waits up to `milliseconds` for network activity (tests and tools that
  /// step frames in a tight loop use it instead of spinning).
  void WaitForActivity(int milliseconds);
  /// Requests still running (transfers, file reads and decodes).
  size_t activeCount() const { return active_.size(); }

  void BeforeRoutines() override { Pump(); }

 private:
  friend class Request;
  void Remove(Request& request);
  void CollectEnded();
  void WaitForTransfer(Request& request);
  void Advance(Request& request, bool wait);
  void ReadFile(Request& request);
  void ApplyTransfer(Request& request);
  // The front end's transfers (CurlTransfers.cpp, FetchTransfers.cpp): start
  // one (false with `why`), drop one that runs, advance them all, wait for any.
  bool StartTransfer(Request& request, std::string& why);
  void EndTransfer(Request& request);
  void PollTransfers();
  void BodyArrived(Request& request);
  void Fail(Request& request, std::string error);

  void* multi_ = nullptr;  // CURLM*
  HttpLimits limits_;
  std::string trustedRoots_;
  bool lockstep_ = false;
  std::vector<std::shared_ptr<Request>> active_;
  PictureWorker pictures_;  // its thread is joined once the destructor has ended every request
};

}  // namespace platform
