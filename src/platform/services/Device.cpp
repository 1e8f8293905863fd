// Device: vibration counting and forwarding, and the web-address check that
// comes before the UrlOpener. Depends on platform/core. Main thread.
#include "platform/services/Device.h"

#include <cctype>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

bool StartsWithNoCase(const std::string& s, const char* prefix) {
  size_t n = std::char_traits<char>::length(prefix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool Device::IsOpenableUrl(const std::string& url) {
  size_t rest;
  if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else
    return false;
  if (url.size() <= rest || url[rest] == '/') return false;  // no host
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;  // spaces and control characters never belong in a URL
  return true;
}

// DeviceService -----------------------------------------------------------------

DeviceService::DeviceService() : opener_(std::make_unique<RecordingUrlOpener>()) {}

DeviceService::~DeviceService() = default;

void DeviceService::Vibrate() {
  ++vibrations_;  // counted even when it fails: the attempt is what a test checks
  if (failure_) throw Error(*failure_);
  if (output_) output_->Pulse();
}

bool DeviceService::OpenURL(const std::string& url) {
  if (!Device::IsOpenableUrl(url)) {
    Log::Warning("OpenURL: refused '" + url + "' (only http and https addresses are opened)");
    return false;
  }
  if (!opener_->Open(url)) {
    Log::Warning("OpenURL: could not open '" + url + "'");
    return false;
  }
  return true;
}

void DeviceService::EndFrame() { opener_->EndFrame(); }

}  // namespace platform
