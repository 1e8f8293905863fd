// DesktopUrlOpener: the spawn of xdg-open and the reaping of finished
// children. Depends on POSIX spawn and wait. Main thread.
#include "platform/backend/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <utility>

extern char** environ;

namespace platform {

DesktopUrlOpener::DesktopUrlOpener(std::string program) : program_(std::move(program)) {}

DesktopUrlOpener::~DesktopUrlOpener() { Reap(); }

bool DesktopUrlOpener::Open(const std::string& url) {
  Reap();
  std::vector<char*> args = {const_cast<char*>(program_.c_str()), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  children_.push_back(pid);
  return true;
}

void DesktopUrlOpener::Reap() {
  std::erase_if(children_, [](int pid) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || r < 0;
  });
}

}  // namespace platform
