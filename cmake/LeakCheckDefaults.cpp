// LeakCheckDefaults: the options LeakSanitizer starts with in every program of
// the sanitizer build (BLINGROAD_SANITIZE adds this file to the game and to
// the tests); LSAN_OPTIONS given at run time still win, option by option.
// Built in rather than set by ctest so that a test run directly, and the game
// a test starts as a child, are checked the same way as under ctest.
// Dependencies: none (the sanitizer runtime calls it before main). Threading: none.
//
// intercept_tls_get_addr=0: the sanitizer runtime of GCC 12 guesses the size of
// each thread-local block a library loaded with dlopen gets (Mesa's llvmpipe
// loads LLVM, which has one) from the C library's layout of old: when the block
// starts 16 bytes into a page it reads the 16 bytes before it as a {start,
// size} header. Today's C library gets the block from plain malloc, so when
// malloc's pointer happens to land 16 bytes into a page (it depends on every
// allocation before it) the runtime takes the allocator's own chunk header for
// that header, records a range that starts near address 0x2400 and runs for
// about a hundred gigabytes, and the leak check at exit crashes scanning it.
// Without the interception those blocks are simply not scanned as roots. That
// can only add reports, never hide one, and no thread-local of ours is in such
// a block: the program's own and its startup libraries' thread-locals are in
// the static TLS, which is still scanned.
//
// suppressions: what the system's libraries (GL, D-Bus) keep until exit (the file says
// which); BLINGROAD_LSAN_SUPPRESSIONS is its path in the source tree.

extern "C" const char* __lsan_default_options() {
  return "intercept_tls_get_addr=0:suppressions=" BLINGROAD_LSAN_SUPPRESSIONS;
}
