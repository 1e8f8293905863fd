// OutputFile: opens a path that a run writes its output to (the log, the
// report, the screenshot) without ever waiting and without replacing what is
// there when it is not a plain file. A regular file (or a missing one) is
// created or emptied; anything else that exists, a terminal, /dev/null or a
// pipe another program reads, is written as it is. A FIFO that no program
// reads is an error at once instead of a run that hangs.
// Dependencies: POSIX. Threading: any; no shared state.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

/// The path exists and is something other than a regular file (a device, a
/// FIFO, a socket), after symbolic links are followed.
bool IsSpecialFile(const std::string& path);

/// Opens `path` for writing as described above; the descriptor blocks on
/// writes once open. Returns -1 and says why in `why` when it cannot.
int OpenOutputFile(const std::string& path, std::string& why);

/// Writes all `size` bytes to `fd`; false and `why` on a failed write.
bool WriteAll(int fd, const void* data, size_t size, std::string& why);

}  // namespace platform
