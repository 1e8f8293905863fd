// The singleton rule, applied when a copy becomes active: adopt the first
// copy and keep it across loads, destroy every later one; Instance() only reads.
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/Singlton.h"

using namespace platform;

namespace {

struct Solo : CoustomAdsScriptsByQZ::Singlton<Solo> {};

}  // namespace

TEST(Singlton, AdoptsTheFirstActiveCopyForGoodAndDestroysEveryLaterOne) {
  testing_support::TestWorld tw;
  tw.world().RegisterScene("Two", [](Scene&) {
    CreateObject("First").Add<Solo>();
    CreateObject("Second").Add<Solo>();
  });
  tw.world().RegisterScene("Next", [](Scene&) { CreateObject("Third").Add<Solo>(); });
  tw.LoadScene("Two");
  Solo* first = tw.world().FindByPath("First")->Get<Solo>();
  EXPECT_EQ(Solo::Instance(), first);
  EXPECT_TRUE(tw.world().IsPersistent(first->gameObject()));
  EXPECT_EQ(tw.world().FindByPath("Second"), nullptr) << "the duplicate went as it woke";
  ASSERT_EQ(tw.world().FindAll<Solo>().size(), 1u);

  tw.world().LoadScene("Next");
  tw.StepFrames(1);
  EXPECT_EQ(tw.world().FindAll<Solo>().size(), 1u);
  EXPECT_EQ(Solo::Instance(), first);  // survived the load; the new copy went
  EXPECT_TRUE(tw.world().FindByPath("First"));
  EXPECT_FALSE(tw.world().FindByPath("Third"));

  // A held copy that is switched off and on again stays the one.
  first->gameObject().SetActive(false);
  first->gameObject().SetActive(true);
  EXPECT_EQ(Solo::Instance(), first);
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
