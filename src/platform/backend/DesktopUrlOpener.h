// DesktopUrlOpener: opens web addresses in the desktop's browser by starting
// `xdg-open URL` with posix_spawnp, without a shell: the address is one
// argument that nothing interprets. Children that have finished are reaped
// without blocking at each open, each frame's end and on destruction.
// Dependencies: platform/services/Device.h, POSIX spawn. Threading: main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/services/Device.h"

namespace platform {

class DesktopUrlOpener : public UrlOpener {
 public:
  /// `program` is looked up on PATH unless it holds a slash.
  explicit DesktopUrlOpener(std::string program = "xdg-open");
  ~DesktopUrlOpener() override;
  DesktopUrlOpener(const DesktopUrlOpener&) = delete;
  DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

  /// Starts `program url`. False when the program could not start.
  bool Open(const std::string& url) override;
  void EndFrame() override { Reap(); }

 private:
  void Reap();

  std::string program_;
  std::vector<int> children_;  // process ids not yet reaped
};

}  // namespace platform
