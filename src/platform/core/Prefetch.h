// Prefetch: hints for loops over thousands of components scattered on the
// heap (navigation, trigger proxies): start fetching every cache line of an
// object some iterations before the loop reads it. A component's own fields
// lie past its base part, two or three lines from its start, so fetching only
// its first line leaves the loop waiting on the rest. Changes nothing.
#pragma once

#include <cstddef>

namespace platform {

inline void PrefetchBytes(const void* at, size_t bytes) {
  const char* p = static_cast<const char*>(at);
  for (size_t off = 0; off < bytes; off += 64) __builtin_prefetch(p + off);
  if (bytes > 0) __builtin_prefetch(p + bytes - 1);
}

}  // namespace platform
