// Reminders: the coin reminders moved at every start, the check of the
// notification that opened the game, and the scheduler's posts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/Scenes.h"
#include "gameplay/GameManager.h"
#include "notifications/Demo.h"
#include "notifications/NotificationReciveChecking.h"
#include "notifications/NotificationSchedule.h"
#include "platform/core/World.h"
#include "platform/services/Notifications.h"
#include "playerdata/Settings.h"
#include "support/TestWorld.h"

using platform::LocalDateTime;
using platform::NotificationService;
using platform::WallClock;

namespace {

// Drives the notification service inside a test world and checks what a scene start does to it:
// which posts go, which are made and how far ahead they fire. The fixture's tests put posts in
// place through Shown or NotificationSchedule, load a scene by name, step the clock, then read the
// service, the log and GameManager::currentReward. Order matters throughout: a notification must
// be posted, shown and opened before the scene loads, because the check runs when the scene's
// object starts. The table test at the end builds one world per row instead.
class Reminders : public ::testing::Test {
 protected:
  // Runs after the member tw is built, so the scenes are known before a test loads one by name.
  Reminders() { content::RegisterScenes(tw.world()); }

  NotificationService& service() { return tw.world().Service<NotificationService>(); }
  /// A notification already in the tray, as a tap would find it.
  void Shown(int id, const std::string& data) {
    // The channel goes in before the post that names it; with a fire time of now, Update then puts
    // the post on display.
    service().RegisterChannel(
        {NotificationSchedule::kChannelId, "Default Channel", "", platform::NotificationImportance::High});
    platform::Notification n{"Bling Road", "text", WallClock::Now(), 1, data};
    service().Post(n, NotificationSchedule::kChannelId, id);
    service().Update();
  }
  // Rounds to the nearest hour, so the second or so stepped since posting does not matter: 71999 s
  // left + 1800 = 73799, and 73799 / 3600 gives 20. An id with no post gives -1.
  int64_t HoursAhead(int id) {
    auto n = service().Find(id);
    return n ? (n->notification.fireTime.ToEpochSeconds() - WallClock::Now().ToEpochSeconds() + 1800) / 3600 : -1;
  }

  testing_support::TestWorld tw;
};

TEST_F(Reminders, AStartWithdrawsTheTrayAndMovesTheCoinRemindersToTwentyToAHundredHoursAhead) {
  Settings::isNotifications(true);
  Shown(3, "GiveCoin_1600");  // an old coin reminder, on display
  Shown(7, "Daily_");         // a daily reminder, on display
  tw.LoadScene("HomeScreen");
  tw.StepFrames(1);
  // Must be read after one frame: id 3 is also one of the new coin reminders, and is posted again
  // by the time 1.1 s have passed.
  EXPECT_FALSE(service().Find(3));  // withdrawn with the tray
  EXPECT_FALSE(service().Find(7));
  tw.StepSeconds(1.1);
  // Ids 0 to 4 give 20, 40, 60, 80 and 100 hours.
  for (int id = 0; id < 5; ++id) {
    EXPECT_EQ(HoursAhead(id), 20 * (id + 1)) << id;
    EXPECT_EQ(service().Find(id)->channelId, "channel_id");
  }
  auto first = *service().Find(0);
  EXPECT_EQ(first.notification.title, "Bling Road");
  EXPECT_EQ(first.notification.text, "\U0001F4B0 You have earned 200 Coins \nCollect Now");
  EXPECT_EQ(first.notification.intentData, "GiveCoin_200");
  EXPECT_EQ(service().Find(4)->notification.number, 6);
  // The log writes the line break as \n.
  EXPECT_TRUE(
      tw.log().Contains("Notification schedule Bling Road\U0001F4B0 You have earned 3200 Coins \\nCollect Now100"));
  const platform::NotificationChannel* channel = service().FindChannel("channel_id");
  ASSERT_TRUE(channel);
  EXPECT_EQ(channel->name, "Default Channel");
  EXPECT_EQ(channel->description, "Generic notifications");
  EXPECT_EQ(channel->importance, platform::NotificationImportance::High);
  EXPECT_TRUE(channel->enableVibration);
}

TEST_F(Reminders, WithNotificationsOffAStartWithdrawsTheCoinRemindersAndPostsNone) {
  // Reminders left by an earlier run, posted while notifications were on.
  NotificationSchedule schedule;
  for (int id = 0; id < 5; ++id)
    schedule.Schedule_Notification("Bling Road", "old", 1, 20, "GiveCoin_200", id, TimeFrame::Hours);
  Settings::isNotifications(false);
  // Counted after the posts above, since each of them writes a "Notification schedule" line of its
  // own.
  size_t linesBefore = tw.log().Texts().size();
  tw.LoadScene("HomeScreen");
  // Longer than the 1.1 s within which the reminders appear when notifications are on, so their
  // absence means none were posted, not that they are still to come.
  tw.StepSeconds(1.5);
  for (int id = 0; id < 5; ++id) EXPECT_FALSE(service().Find(id)) << id;
  auto texts = tw.log().Texts();
  for (size_t i = linesBefore; i < texts.size(); ++i)
    EXPECT_EQ(texts[i].find("Notification schedule"), std::string::npos);
}

TEST_F(Reminders, ALaterScenesCopyGoesAndTheCheckDoesNotRunAgain) {
  Shown(9, "GiveCoin_800");
  ASSERT_TRUE(service().OpenFromNotification(9));
  tw.LoadScene("HomeScreen");
  tw.StepFrames(2);
  EXPECT_EQ(GameManager::currentReward, 800);
  // Differs from the 800 in the opening data, so a second run of the check would show by putting
  // 800 back.
  GameManager::currentReward = 50;  // spent, say
  tw.LoadScene("LevelSelection");
  tw.StepFrames(2);
  EXPECT_EQ(GameManager::currentReward, 50);
  EXPECT_EQ(tw.world().FindAll<NotificationReciveChecking>().size(), 1u);
}

TEST_F(Reminders, PostsFireAfterTheirDelayInTheirUnitAndAnIdPostedAgainIsReplaced) {
  NotificationSchedule schedule;
  schedule.Schedule_Notification("Bling Road", "spin", 2, 30, "Spin_", 9, TimeFrame::Sec);
  EXPECT_EQ(service().Find(9)->notification.fireTime.ToEpochSeconds(), WallClock::Now().ToEpochSeconds() + 30);
  EXPECT_EQ(tw.log().Texts().back(), "Notification schedule Bling Roadspin30");
  schedule.Schedule_Notification("Bling Road", "later", 3, 5, "Spin_", 9, TimeFrame::Min);
  ASSERT_EQ(service().List().size(), 1u);
  EXPECT_EQ(service().Find(9)->notification.text, "later");
  EXPECT_EQ(service().Find(9)->notification.fireTime.ToEpochSeconds(), WallClock::Now().ToEpochSeconds() + 300);
  // One second past the 300 s delay of the replacing post.
  tw.StepSeconds(301);
  EXPECT_TRUE(service().Find(9)->shown);
  // Off, the checked form posts nothing; withdrawing still works.
  Settings::isNotifications(false);
  schedule.ScheduleNotification("Bling Road", "none", 1, 1, "", 10, TimeFrame::Sec);
  EXPECT_FALSE(service().Find(10));
  NotificationReciveChecking checking;
  // Id 9 is already on display here, so this covers withdrawing a shown post, not just a waiting
  // one.
  checking.RemoveNotification(9);
  EXPECT_TRUE(service().List().empty());
}

TEST(RemindersOpening, TheOpeningNotificationsDataIsLoggedAndACoinReminderSetsThePendingReward) {
  struct Case {
    const char* data;  // nullptr: opened from the launcher
    int reward;        // currentReward after the check, from 77
    bool logged;
  };
  // The reward changes only when a whole number follows "GiveCoin_"; a missing number, trailing
  // letters or another prefix leave 77, though the data is still logged.
  const Case cases[] = {
      {"GiveCoin_1600", 1600, true}, {"GiveCoin_3200", 3200, true}, {"Daily_Reward", 77, true}, {"GiveCoin_", 77, true},
      {"GiveCoin_12x", 77, true},    {"GiveCoin", 77, true},        {nullptr, 77, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data ? c.data : "launcher");
    // A new world per row keeps one row's opened notification and log out of the next.
    testing_support::TestWorld tw;
    content::RegisterScenes(tw.world());
    auto& service = tw.world().Service<NotificationService>();
    if (c.data) {
      service.RegisterChannel(
          {NotificationSchedule::kChannelId, "Default Channel", "", platform::NotificationImportance::High});
      service.Post({"Bling Road", "text", WallClock::Now(), 1, c.data}, NotificationSchedule::kChannelId, 6);
      service.Update();
      ASSERT_TRUE(service.OpenFromNotification(6));
    }
    // Static, so it outlives the world and must be set again for each row.
    GameManager::currentReward = 77;
    size_t before = tw.log().Texts().size();
    tw.LoadScene("Splash");
    tw.StepFrames(1);  // the check runs at the object's start
    EXPECT_EQ(GameManager::currentReward, c.reward);
    auto texts = tw.log().Texts();
    // c.data is tested first because comparing a std::string with a null pointer is undefined; the
    // search starts at `before` and needs an entry equal to the whole data.
    bool logged =
        c.data && std::find(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end(), c.data) != texts.end();
    EXPECT_EQ(logged, c.logged);
  }
}

}  // namespace
