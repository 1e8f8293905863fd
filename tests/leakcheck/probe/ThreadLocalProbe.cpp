// ThreadLocalProbe: a program of the sanitizer build that loads the library
// named on its command line, has the C library make the main thread's block of
// that library's thread-locals exactly 16 bytes into a page, and exits, so the
// leak check at exit meets the placement that once crashed it (see
// cmake/LeakCheckDefaults.cpp). The C library takes the block from malloc on
// the thread's first use, and AddressSanitizer's allocator hands out
// same-sized allocations one after another, so the probe allocates that size
// until the next one falls where it must. Prints where the block landed; exit
// status 0 when it landed there, 3 when it could not be placed, 2 on a bad
// library. Threading: main thread only.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr size_t kBlockBytes = 24;  // the library's thread-locals
constexpr uintptr_t kPage = 4096;
constexpr uintptr_t kWanted = 16;  // the block's offset into its page
constexpr int kMostTries = 1 << 16;

uintptr_t Offset(const void* p) { return reinterpret_cast<uintptr_t>(p) % kPage; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
    return 2;
  }
  void* library = dlopen(argv[1], RTLD_NOW);
  auto blockOf = library ? reinterpret_cast<char* (*)()>(dlsym(library, "ThreadLocalBlock")) : nullptr;
  if (!blockOf) {
    std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
    return 2;
  }
  // Held until the block is made, so that none of them is handed out again before it.
  std::vector<void*> held;
  held.reserve(kMostTries);
  held.push_back(std::malloc(kBlockBytes));
  held.push_back(std::malloc(kBlockBytes));
  const uintptr_t step = reinterpret_cast<uintptr_t>(held[1]) - reinterpret_cast<uintptr_t>(held[0]);
  while (Offset(reinterpret_cast<char*>(held.back()) + step) != kWanted && held.size() < kMostTries)
    held.push_back(std::malloc(kBlockBytes));
  const char* block = blockOf();
  for (void* p : held) std::free(p);
  std::printf("the thread-local block is %zu bytes into its page\n", static_cast<size_t>(Offset(block)));
  return Offset(block) == kWanted ? 0 : 3;
}
