// The singleton rule: adopt the first copy, mark it persistent on a later
// access, destroy a duplicate the lookup finds.
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/Singlton.h"

using namespace platform;

namespace {

struct Solo : CoustomAdsScriptsByQZ::Singlton<Solo> {};

}  // namespace

TEST(Singlton, AdoptsThenPersistsThenDestroysADuplicate) {
  testing_support::TestWorld tw;
  tw.world().RegisterScene("Two", [](Scene&) {
    CreateObject("First").Add<Solo>();
    CreateObject("Second").Add<Solo>();
  });
  tw.world().RegisterScene("Next", [](Scene&) { CreateObject("Third").Add<Solo>(); });
  tw.LoadScene("Two");
  auto solos = tw.world().FindAll<Solo>();
  ASSERT_EQ(solos.size(), 2u);
  Solo* first = solos[0];
  Ref<GameObject> second = &solos[1]->gameObject();

  EXPECT_EQ(Solo::Instance(), first);  // adopted, nothing marked
  EXPECT_FALSE(tw.world().IsPersistent(first->gameObject()));
  EXPECT_EQ(Solo::Instance(), first);  // the lookup finds the held one: marked
  EXPECT_TRUE(tw.world().IsPersistent(first->gameObject()));
  EXPECT_TRUE(second);
  EXPECT_EQ(Solo::Instance(), first);  // now the scene's copy comes first: destroyed
  EXPECT_FALSE(second);

  tw.world().LoadScene("Next");
  tw.StepFrames(1);
  ASSERT_EQ(tw.world().FindAll<Solo>().size(), 2u);
  EXPECT_EQ(Solo::Instance(), first);  // survived the load; the new copy goes
  tw.StepFrames(1);
  EXPECT_EQ(tw.world().FindAll<Solo>().size(), 1u);
  EXPECT_TRUE(tw.world().FindByPath("First"));
  EXPECT_FALSE(tw.world().FindByPath("Third"));
}

TEST(Singlton, ReadsNoneWithoutACopyAndAdoptsAgainAfterTheHeldOneIsDestroyed) {
  testing_support::TestWorld tw;
  EXPECT_EQ(Solo::Instance(), nullptr);
  GameObject& one = CreateObject("One");
  Solo& a = one.Add<Solo>();
  EXPECT_EQ(Solo::Instance(), &a);
  Destroy(one);
  EXPECT_EQ(Solo::Instance(), nullptr);
  Solo& b = CreateObject("Two").Add<Solo>();
  EXPECT_EQ(Solo::Instance(), &b);
}

TEST(Singlton, TheAdObjectBecomesPersistentAtStartAndLaterCopiesGoWhole) {
  ads_test::AdWorld w;
  w.Start(false, false);
  auto* m = ads_test::AdManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(w.tw.world().IsPersistent(m->gameObject()));  // marked by network B's start-up
  w.tw.world().LoadScene("Other");
  w.tw.StepFrames(2);
  EXPECT_EQ(ads_test::AdManager::Instance(), m);
  EXPECT_EQ(w.tw.world().FindAll<ads_test::LocationAdNetworkCaller>().size(), 1u);
  EXPECT_EQ(w.b.bannerLoadCount(), 0);
  EXPECT_EQ(w.a.willDisplayVideo.Count(), 1u);  // the copy's handlers went with it
}
