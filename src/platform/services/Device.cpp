#include "platform/services/Device.h"

#include <cctype>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

#if defined(__unix__) || defined(__APPLE__)
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#define BL_HAS_SPAWN 1
#endif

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

// SpawnLauncher ------------------------------------------------------------------

SpawnLauncher::~SpawnLauncher() { Reap(); }

bool SpawnLauncher::Launch(const std::vector<std::string>& argv) {
  Reap();
#ifdef BL_HAS_SPAWN
  if (argv.empty()) return false;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) return false;
  children_.push_back(pid);
  return true;
#else
  (void)argv;
  return false;
#endif
}

void SpawnLauncher::Reap() {
#ifdef BL_HAS_SPAWN
  std::erase_if(children_, [](int pid) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || r < 0;
  });
#endif
}

// DeviceService -----------------------------------------------------------------

DeviceService::DeviceService() : launcher_(std::make_unique<SpawnLauncher>()) {}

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
  if (!launcher_->Launch({"xdg-open", url})) {
    Log::Warning("OpenURL: could not start xdg-open for '" + url + "'");
    return false;
  }
  return true;
}

void DeviceService::EndFrame() {
  if (auto* spawn = dynamic_cast<SpawnLauncher*>(launcher_.get())) spawn->Reap();
}

}  // namespace platform
