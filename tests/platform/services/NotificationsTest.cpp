/*
 * Tests how scheduled notifications are stored, fired, withdrawn and opened by id, against a
 * database file in the test world's data directory. Calling Open() a second time stands for a
 * restart of the game: it provides a new service on the same path, so what the new one reports has
 * come through the file. Posting needs a channel registered first, under the id that Post names.
 * Fire times are set relative to WallClock, and tests make them due by stepping frames, advancing
 * that clock or posting with a time already past.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/Notifications.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Keeps one entry per call, so a notification toasted twice would show up as a repeated id.
struct Toasts : NotificationPresenter {
  std::vector<int> ids;
  void ShowToast(const ScheduledNotification& n) override { ids.push_back(n.id); }
};

class NotificationsTest : public ::testing::Test {
 protected:
  // Providing a new service replaces the earlier one, so a reference from a previous call must not
  // be used after the next.
  NotificationService& Open() {
    auto& s = tw.world().ProvideService(std::make_unique<NotificationService>());
    s.Open(path());
    return s;
  }
  std::string path() const { return tw.dataDir() + "/notifications.sqlite"; }
  static NotificationChannel Channel() {
    return {"channel_id", "Default Channel", "Generic notifications", NotificationImportance::High};
  }
  // A negative offset gives a time already past: At(-10, "n") is due at the first check.
  static Notification At(int secondsFromNow, std::string text, std::string data = "") {
    auto when = LocalDateTime::FromEpochSeconds(WallClock::Now().ToEpochSeconds() + secondsFromNow);
    return {"Bling Road", std::move(text), when, 1, std::move(data)};
  }
  std::vector<int> Ids(NotificationService& s) {
    std::vector<int> ids;
    for (auto& n : s.List()) ids.push_back(n.id);
    return ids;
  }

  testing_support::TestWorld tw;
};

TEST_F(NotificationsTest, ScheduleSurvivesReopenAndSameIdReplaces) {
  auto& s = Open();
  s.RegisterChannel(Channel());
  ASSERT_TRUE(s.Post(At(3600, "first \nline", "GiveCoin_200"), "channel_id", 0));
  ASSERT_TRUE(s.Post(At(7200, "other"), "channel_id", 5));
  // Id 0 now fires after 60 seconds instead of 3600 and carries new text and data, while id 5 is
  // untouched, hence {0, 5} and not three entries.
  ASSERT_TRUE(s.Post(At(60, "replaced", "GiveCoin_400"), "channel_id", 0));
  EXPECT_FALSE(s.Post(At(60, "nowhere"), "no_channel", 9));  // unknown channel

  auto& again = Open();
  ASSERT_EQ(Ids(again), (std::vector<int>{0, 5}));
  auto n0 = *again.Find(0);
  EXPECT_EQ(n0.notification.text, "replaced");
  EXPECT_EQ(n0.notification.intentData, "GiveCoin_400");
  EXPECT_EQ(n0.notification.fireTime, At(60, "").fireTime);
  EXPECT_EQ(n0.channelId, "channel_id");
  ASSERT_TRUE(again.FindChannel("channel_id"));
  EXPECT_EQ(again.FindChannel("channel_id")->importance, NotificationImportance::High);
  EXPECT_EQ(FormatSchedule(again.List()).substr(0, 2), "0\t");
}

TEST_F(NotificationsTest, DueNotificationsAreShownAndToastedOnce) {
  auto& s = Open();
  Toasts toasts;
  // The service is handed the address of a local, so toasts has to outlive every step that may
  // fire something.
  s.presenter(&toasts);
  s.RegisterChannel(Channel());
  s.Post(At(30, "soon"), "channel_id", 1);
  s.Post(At(3600, "later"), "channel_id", 2);
  // 29 seconds falls short of the 30 set for id 1; the next 1.5 bring the clock to 30.5 and past
  // it, with id 2 still far off.
  tw.StepSeconds(29);
  EXPECT_TRUE(toasts.ids.empty());
  tw.StepSeconds(1.5);
  EXPECT_EQ(toasts.ids, std::vector<int>{1});
  EXPECT_TRUE(s.Find(1)->shown);
  EXPECT_FALSE(s.Find(2)->shown);
  WallClock::Advance(3600);  // the `clock +S` jump
  tw.StepFrames(2);
  // Id 1 still appears once, so later frames did not toast it again.
  EXPECT_EQ(toasts.ids, (std::vector<int>{1, 2}));
  EXPECT_TRUE(Open().Find(2)->shown);  // persisted
}

TEST_F(NotificationsTest, WithdrawalForms) {
  auto& s = Open();
  s.RegisterChannel(Channel());
  // Ids 0 and 1 get a time ten seconds past, 2 and 3 one an hour ahead, giving each kind of
  // withdrawal both a shown and a scheduled target.
  for (int id : {0, 1, 2, 3}) s.Post(At(id < 2 ? -10 : 3600, "n"), "channel_id", id);
  s.Update();    // 0 and 1 are now shown
  s.Cancel(1);   // a shown one
  s.Cancel(3);   // a scheduled one
  s.Cancel(42);  // none: no effect
  EXPECT_EQ(Ids(s), (std::vector<int>{0, 2}));
  // Takes id 0, which was shown, and leaves id 2, which is only scheduled.
  s.CancelAllDisplayed();
  EXPECT_EQ(Ids(s), std::vector<int>{2});
  s.CancelAll();
  EXPECT_TRUE(s.List().empty());
  EXPECT_TRUE(Open().List().empty());
}

TEST_F(NotificationsTest, OpenFromIdHandsOverTheDataString) {
  auto& s = Open();
  s.RegisterChannel(Channel());
  s.Post(At(-60, "tap me", "GiveCoin_1600"), "channel_id", 3);
  auto& next = Open();               // the next start of the game
  EXPECT_TRUE(next.Find(3)->shown);  // came due while the game was closed
  EXPECT_FALSE(next.lastOpened());
  EXPECT_TRUE(next.OpenFromNotification(3));
  ASSERT_TRUE(next.lastOpened());
  EXPECT_EQ(next.lastOpened()->notification.intentData, "GiveCoin_1600");
  EXPECT_FALSE(next.Find(3));  // a tapped notification leaves the tray
  EXPECT_FALSE(next.OpenFromNotification(99));
  EXPECT_TRUE(tw.log().Contains("there is no notification 99"));
  // The failed attempt with 99 leaves the earlier opened notification in place.
  EXPECT_EQ(next.lastOpened()->id, 3);
}

// A reminder not yet fired cannot have been tapped: opening coin reminder 4
// ahead of its time set the pending reward to 3,200 and the daily claim paid
// it. It opens nothing (one warning), stays scheduled, and opens once its
// saved fire time has passed on the wall clock.
TEST_F(NotificationsTest, ANotificationThatHasNotFiredOpensNothing) {
  auto& s = Open();
  s.RegisterChannel(Channel());
  s.Post(At(3600, "later", "GiveCoin_3200"), "channel_id", 4);
  auto& next = Open();
  // Counted after Open() so that only lines logged by the refused call make up the difference of
  // one.
  const size_t lines = tw.log().Texts().size();
  EXPECT_FALSE(next.OpenFromNotification(4));
  EXPECT_FALSE(next.lastOpened());
  ASSERT_EQ(tw.log().Texts().size(), lines + 1);
  EXPECT_NE(tw.log().Texts().back().find("notification 4 has not fired yet"), std::string::npos)
      << tw.log().Texts().back();
  ASSERT_TRUE(next.Find(4));
  WallClock::Advance(3600);
  auto& later = Open();
  EXPECT_TRUE(later.OpenFromNotification(4));
  EXPECT_EQ(later.lastOpened()->notification.intentData, "GiveCoin_3200");
}

TEST_F(NotificationsTest, DamagedFileIsMovedAsideNotOverwritten) {
  // The database must be closed before its files are removed, or the open connection would go on
  // using them.
  tw.world().ProvideService(std::make_unique<NotificationService>());  // closes the fixture's file
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path() + suffix);
  { std::ofstream(path()) << "this is not a database, but someone's data"; }
  auto& s = Open();
  EXPECT_TRUE(s.List().empty());
  EXPECT_TRUE(tw.log().Contains("is not a usable store (file is not a database); moved it to"));
  bool kept = false;
  for (auto& e : std::filesystem::directory_iterator(tw.dataDir()))
    if (e.path().filename().string().starts_with("notifications.sqlite.corrupt-")) {
      std::ifstream in(e.path());
      std::string text((std::istreambuf_iterator<char>(in)), {});
      // Comparing the whole text proves that the old content was kept, not merely that a file with
      // the new name exists.
      kept = text == "this is not a database, but someone's data";
    }
  EXPECT_TRUE(kept);
  s.RegisterChannel(Channel());
  EXPECT_TRUE(s.Post(At(60, "fresh"), "channel_id", 1));
  EXPECT_EQ(Open().List().size(), 1u);
}

}  // namespace
