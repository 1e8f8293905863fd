// The sanitizer build's leak check at the exit of a program whose library,
// loaded with dlopen, has its thread-local block where the sanitizer runtime
// misreads the block's extent (cmake/LeakCheckDefaults.cpp says how). The GL
// tests meet that placement only by chance; the probe makes it every time.
// Part of the sanitizer build only.
#include <gtest/gtest.h>

#include "support/ChildProcess.h"

TEST(LeakCheck, AnExitScansCleanlyWhenALoadedLibrarysThreadLocalsSitSixteenBytesIntoAPage) {
  testing_support::ChildProcess probe(BLINGROAD_LEAK_PROBE, {BLINGROAD_LEAK_PROBE_LIBRARY});
  ASSERT_TRUE(probe.Wait(60)) << probe.output();
  // 3: the block could not be placed, so the exit would show nothing; that fails too.
  EXPECT_EQ(probe.exitCode(), 0) << probe.output();
}
