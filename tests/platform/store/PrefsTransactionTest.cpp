// PrefsTransaction: the sets of one batch commit together or not at all,
// also when the process dies inside the batch.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/store/PreferencesStore.h"
#include "support/TestWorld.h"

namespace {

using platform::PreferencesStore;
using platform::PrefsTransaction;

TEST(PrefsTransaction, ABatchCommitsWholeOrNotAtAll) {
  enum class End { ScopeLeft, KilledInside, Thrown };
  struct Case {
    const char* what;
    End end;
    bool kept;
  };
  for (const Case c : {Case{"the scope ends", End::ScopeLeft, true}, Case{"killed inside", End::KilledInside, false},
                       Case{"an exception leaves it", End::Thrown, false}}) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    const std::string file = dir.str() + "/prefs.sqlite";
    PreferencesStore::Open(file)->SetInt("before", 1);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Its own connection; dies without a destructor when killed.
      auto store = PreferencesStore::Open(file);
      try {
        PrefsTransaction batch(*store);
        store->SetInt("flag", 1);
        {
          PrefsTransaction inner(*store);  // joins the outer batch
          store->SetInt("stamp_date", 24);
        }
        store->SetString("stamp_note", "x");
        if (c.end == End::KilledInside) raise(SIGKILL);
        if (c.end == End::Thrown) throw std::runtime_error("cut short");
      } catch (const std::exception&) {
      }
      store.reset();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    auto store = PreferencesStore::Open(file);
    EXPECT_EQ(store->GetInt("before"), 1);
    EXPECT_EQ(store->HasKey("flag"), c.kept);
    EXPECT_EQ(store->HasKey("stamp_date"), c.kept);
    EXPECT_EQ(store->HasKey("stamp_note"), c.kept);
    // The store takes single sets again afterwards.
    store->SetInt("after", 2);
    EXPECT_EQ(PreferencesStore::Open(file)->GetInt("after"), 2);
  }
}

}  // namespace
