// FetchTransfers: the page's transfers for HttpClient, on the browser's
// fetch. The page keeps each transfer in a table of its own (Module.blFetches)
// and the frame's pump asks it how each one stands, so no call ever comes
// back into the game from the browser's event loop. The desktop's bounds hold:
// the time-out aborts the fetch, and the body is counted as it streams in
// (after the browser has undone any compression), so a body over the bound
// ends the transfer as it crosses it. Header bounds do not apply (the browser
// reads the headers). A fetch the browser refuses for want of an
// Access-Control-Allow-Origin header fails with the same error as an
// unreachable server; it is told apart by asking once more without CORS: an
// opaque answer means the server did answer, and the error says so.
// Dependencies: emscripten. Threading: the page's one thread.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/net/HttpClient.h"

namespace platform {
namespace {

// clang-format off
EM_JS(int, bl_fetch_start, (const char* url, double timeoutMs, double maxBytes), {
  const table = Module.blFetches || (Module.blFetches = {next: 1, all: new Map()});
  const id = table.next++;
  const entry = {done: false, status: 0, error: "", body: null, overBound: false, timedOut: false};
  table.all.set(id, entry);
  const address = UTF8ToString(url);
  const abort = new AbortController();
  entry.abort = abort;
  const timer = setTimeout(function() { entry.timedOut = true; abort.abort(); }, timeoutMs);
  (async function() {
    try {
      const response = await fetch(address, {signal: abort.signal, credentials: "omit", redirect: "follow"});
      entry.status = response.status;
      const chunks = [];
      let total = 0;
      if (response.body) {
        const reader = response.body.getReader();
        for (;;) {
          const part = await reader.read();
          if (part.done) break;
          total += part.value.length;
          if (total > maxBytes) {
            entry.overBound = true;
            abort.abort();
            break;
          }
          chunks.push(part.value);
        }
      }
      if (!entry.overBound) {
        const body = new Uint8Array(total);
        let at = 0;
        for (const c of chunks) { body.set(c, at); at += c.length; }
        entry.body = body;
      }
    } catch (e) {
      if (entry.overBound) {
      } else if (entry.timedOut) {
        entry.error = "timeout";
      } else if (e && e.name === "AbortError") {
        entry.error = "cancelled";
      } else {
        entry.error = "network: " + (e && e.message ? e.message : String(e));
        try {
          const opaque = await fetch(address, {mode: "no-cors", credentials: "omit", signal: abort.signal});
          if (opaque.type === "opaque") entry.error = "cors";
        } catch (again) {
        }
      }
    } finally {
      clearTimeout(timer);
      entry.done = true;
    }
  })();
  return id;
});

/// 0 while it runs; 1 done with a body; 2 failed (bl_fetch_error says why); 3 over the bound.
EM_JS(int, bl_fetch_state, (int id), {
  const entry = Module.blFetches && Module.blFetches.all.get(id);
  if (!entry) return 2;
  if (!entry.done) return 0;
  if (entry.overBound) return 3;
  return entry.body ? 1 : 2;
});

EM_JS(int, bl_fetch_status, (int id), {
  const entry = Module.blFetches.all.get(id);
  return entry ? entry.status : 0;
});

EM_JS(int, bl_fetch_body_size, (int id), {
  const entry = Module.blFetches.all.get(id);
  return entry && entry.body ? entry.body.length : 0;
});

EM_JS(void, bl_fetch_body_copy, (int id, unsigned char* out), {
  const entry = Module.blFetches.all.get(id);
  if (entry && entry.body) HEAPU8.set(entry.body, out);
});

/// The failure's text, malloc'd (the caller frees it).
EM_JS(char*, bl_fetch_error, (int id), {
  const entry = Module.blFetches.all.get(id);
  const text = entry ? entry.error : "unknown transfer";
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

/// Stops a transfer that runs and forgets it.
EM_JS(void, bl_fetch_forget, (int id), {
  const table = Module.blFetches;
  const entry = table && table.all.get(id);
  if (!entry) return;
  if (!entry.done) entry.abort.abort();
  table.all.delete(id);
});
// clang-format on

std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", s);
  return buf;
}

/// The origin of an address ("http://127.0.0.1:8000"), for the messages.
std::string OriginOf(const std::string& url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos) return url;
  const size_t end = url.find_first_of("/?#", scheme + 3);
  return url.substr(0, end);
}

}  // namespace

// The browser follows redirects itself and never lets an https page read
// plain http: no header of any response reaches the game.
bool Request::HeaderLine(const char*, size_t) { return true; }

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
  auto running = active_;
  for (auto& r : running) {
    r->Finish(Request::Result::NetworkError, "the HTTP client shut down" + r->Where());
    Remove(*r);
  }
}

bool HttpClient::StartTransfer(Request& request, std::string& why) {
  const double ms = std::max(1.0, limits_.timeoutSeconds * 1000.0);
  const int id = bl_fetch_start(request.url_.c_str(), ms, static_cast<double>(request.maxBodyBytes_));
  if (id <= 0) {
    why = "cannot start the transfer";
    return false;
  }
  request.easy_ = reinterpret_cast<void*>(static_cast<intptr_t>(id));
  return true;
}

void HttpClient::EndTransfer(Request& request) {
  bl_fetch_forget(static_cast<int>(reinterpret_cast<intptr_t>(request.easy_)));
  request.easy_ = nullptr;
}

void HttpClient::PollTransfers() { CollectEnded(); }

void HttpClient::CollectEnded() {
  for (auto& r : active_)
    if (r->easy_ && !r->transferEnded_) {
      const int state = bl_fetch_state(static_cast<int>(reinterpret_cast<intptr_t>(r->easy_)));
      if (state == 0) continue;
      r->transferEnded_ = true;
      r->transferCode_ = state;
    }
}

// The page cannot wait: a transfer ends in a later frame, whatever lockstep asks.
void HttpClient::WaitForTransfer(Request&) {}

void HttpClient::ApplyTransfer(Request& request) {
  const int id = static_cast<int>(reinterpret_cast<intptr_t>(request.easy_));
  const int state = request.transferCode_;
  if (state == 3) {
    request.overBound_ = true;
    return Fail(request, "the body exceeds " + std::to_string(request.maxBodyBytes_) + " bytes");
  }
  if (state != 1) {
    char* raw = bl_fetch_error(id);
    const std::string error = raw ? raw : "";
    std::free(raw);
    std::string why;
    if (error == "timeout")
      why = "timed out after " + Seconds(limits_.timeoutSeconds) + " s";
    else if (error == "cors")
      why = "refused by the browser: " + OriginOf(request.url_) +
            " answered without an Access-Control-Allow-Origin header for this page";
    else if (error == "cancelled")
      why = "cancelled";
    else
      why = error.empty() ? std::string("the transfer failed") : error;
    return Fail(request, why);
  }
  request.status_ = bl_fetch_status(id);
  const int size = bl_fetch_body_size(id);
  request.body_.resize(static_cast<size_t>(size));
  if (size > 0) bl_fetch_body_copy(id, request.body_.data());
  EndTransfer(request);
  if (request.status_ >= 400) {
    request.Finish(Request::Result::HttpError, "HTTP error " + std::to_string(request.status_) + request.Where());
    Remove(request);
    return;
  }
  BodyArrived(request);
}

void HttpClient::WaitForActivity(int) {}

}  // namespace platform
