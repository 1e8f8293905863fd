// ThreadLocalLibrary: a library the leak-check probe loads with dlopen, with
// a thread-local block of its own, the way Mesa's software driver loads LLVM.
// Built only in the sanitizer build. Threading: one block per thread, made on
// the thread's first call.

// 24 bytes, as LLVM's block is: a size the probe can place exactly.
thread_local char block[24] = {1};

extern "C" char* ThreadLocalBlock() { return block; }
