/*
 * Builds stretches of track in a test world out of small templates made in code, and checks what
 * the ground, patch, item and mover components do with them. The tests write the level and the
 * odds into GameManager's static fields first, then create or instantiate the objects, then step
 * frames, because the components read those fields as they start and run. Random draws are either
 * pinned by a range that holds one value or checked against loose bounds. The tests of counts ask
 * the manager directly; those of laid track read the children of the patch parent.
 */
#include <gtest/gtest.h>

#include "gameplay/GameManager.h"
#include "gameplay/Ground.h"
#include "gameplay/GroundManager.h"
#include "gameplay/GroundPatch.h"
#include "gameplay/Item.h"
#include "gameplay/MoverItem.h"
#include "platform/core/Random.h"
#include "playerdata/PlayerData.h"
#include "support/TestWorld.h"

using platform::GameObject;
using platform::Prefab;
using platform::Prefs;

namespace {

// A patch template with `slots` pick-up slots, each with a rich object, a
// poor object and two poor variants.
Prefab PatchWithSlots(int slots, const std::string& name = "Patch") {
  // The lambda holds its own copy of the slot count, so the template stays usable after this
  // function has returned.
  return Prefab{name, [slots](GameObject& root) {
                  auto& patch = root.Add<GroundPatch>();
                  for (int i = 0; i < slots; ++i) {
                    auto& slotObj = platform::CreateObject("Slot" + std::to_string(i), &root.transform());
                    auto& item = slotObj.Add<Item>();
                    item.RichObj = platform::CreateObject("Money", &slotObj.transform());
                    item.PoorObj = platform::CreateObject("Poor", &slotObj.transform());
                    for (int v = 0; v < 2; ++v) {
                      auto& variant = platform::CreateObject("Variant" + std::to_string(v), &item.PoorObj->transform());
                      // Variants begin hidden, so one found active later was turned on by the
                      // item's own choice.
                      variant.SetActive(false);
                      item.poorObjects.push_back(variant);
                    }
                    patch.allItems.push_back(item);
                  }
                }};
}

class Track : public ::testing::Test {
 protected:
  int ActiveSlots(GameObject& patch) {
    int n = 0;
    // A slot counts when it and its ancestors are active; its own flag alone would also count
    // slots under a hidden parent.
    for (auto& item : patch.Get<GroundPatch>()->allItems) n += item->gameObject().activeInHierarchy() ? 1 : 0;
    return n;
  }
  testing_support::TestWorld tw;
};

TEST_F(Track, PatchCountFollowsTheLevel) {
  auto& manager = platform::CreateObject("Ground").Add<GroundManager>();
  // The level number, index plus one, times 1.2, rounded down and capped at 10: index 3 gives 4.8,
  // so 4; index 4 gives 6, which is why 5 is skipped; index 8 gives 10.8, so 10.
  const int expected[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 10, 10, 10};
  for (int level = 0; level < 12; ++level) {
    GameManager::BeginLevel({.index = level});
    EXPECT_EQ(manager.PatchPerLevel(), expected[level]) << "level " << level;
  }
  // A cap of zero still leaves one patch, so a track is never empty.
  manager.maxNumberOfPatches = 0;
  EXPECT_EQ(manager.PatchPerLevel(), 1);
}

// The scene may lay a longer track than the level's own count and hold the
// harder templates back until later levels.
TEST_F(Track, LevelOffsetAndUnlockedTemplatesFollowTheLevel) {
  auto& manager = platform::CreateObject("Ground").Add<GroundManager>();
  manager.Patches = {PatchWithSlots(0, "A"), PatchWithSlots(0, "B"), PatchWithSlots(0, "C"), PatchWithSlots(0, "D"),
                     PatchWithSlots(0, "E")};
  manager.maxNumberOfPatches = 7;
  manager.levelOffset = 3;
  manager.changePatchAfterLevel = 6;
  // With at most four drawn from, the oldest leaves as the fifth comes in.
  struct Case {
    // Patches are (index + 3 + 1) * 1.2 rounded down, at most 7: index 0 gives 4, index 1 gives 6.
    // Templates in play are the 3 at the start plus (index + 4) / 6 in whole numbers, at most the
    // 5 there are: index 2 gives 3 + 1, index 8 gives 3 + 2, and index 29 would give 8 but stays
    // at 5.
    int selected, patches, inPlay, oldestAtMostFour;
  } cases[] = {{0, 4, 3, 0}, {1, 6, 3, 0}, {2, 7, 4, 0}, {7, 7, 4, 0}, {8, 7, 5, 1}, {29, 7, 5, 1}};
  for (const Case& c : cases) {
    GameManager::BeginLevel({.index = c.selected});
    manager.patchesAtStart = 3;
    // Zero means no limit here: the oldest stays at 0 even with five templates in play.
    manager.patchesInPlayAtMost = 0;
    EXPECT_EQ(manager.PatchPerLevel(), c.patches) << "level " << c.selected;
    EXPECT_EQ(manager.PatchesInPlay(), c.inPlay) << "level " << c.selected;
    EXPECT_EQ(manager.OldestPatchInPlay(), 0) << "level " << c.selected;
    manager.patchesInPlayAtMost = 4;
    EXPECT_EQ(manager.OldestPatchInPlay(), c.oldestAtMostFour) << "level " << c.selected;
    manager.patchesAtStart = 0;  // every template at every level
    manager.patchesInPlayAtMost = 0;
    EXPECT_EQ(manager.PatchesInPlay(), 5) << "level " << c.selected;
  }
}

TEST_F(Track, OnlyTheTemplatesInPlayAreDrawn) {
  GameManager::BeginLevel({.index = 0});
  auto& parent = platform::CreateObject("Patches");
  auto& manager = platform::CreateObject("Ground").Add<GroundManager>();
  manager.PatchParent = parent;
  manager.maxNumberOfPatches = 10;
  manager.levelOffset = 7;  // nine patches: (0 + 7 + 1) * 1.2
  manager.patchesAtStart = 2;
  // Far above the level number of 8, so no further template unlocks and the draw stays with the
  // first two.
  manager.changePatchAfterLevel = 100;
  manager.Patches = {PatchWithSlots(0, "A"), PatchWithSlots(0, "B"), PatchWithSlots(0, "Late")};
  // One frame of waiting and nine of laying make ten; the two to spare would show a patch too
  // many.
  tw.StepFrames(12);
  ASSERT_EQ(parent.transform().childCount(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_NE(parent.transform().GetChild(i).gameObject().name(), "Late") << i;
}

// Past the most a track draws from, the oldest templates leave the draw.
TEST_F(Track, TheOldestTemplatesLeaveTheDrawPastTheMostInPlay) {
  GameManager::BeginLevel({.index = 0});
  auto& parent = platform::CreateObject("Patches");
  auto& manager = platform::CreateObject("Ground").Add<GroundManager>();
  manager.PatchParent = parent;
  manager.maxNumberOfPatches = 10;
  manager.levelOffset = 7;  // nine patches
  manager.patchesAtStart = 3;
  manager.changePatchAfterLevel = 100;
  // Three of the four templates are unlocked and two may be drawn from, so the draw covers indices
  // 1 and 2: "First" has left it and "Locked" has not come in.
  manager.patchesInPlayAtMost = 2;
  manager.Patches = {PatchWithSlots(0, "First"), PatchWithSlots(0, "B"), PatchWithSlots(0, "C"),
                     PatchWithSlots(0, "Locked")};
  tw.StepFrames(12);
  ASSERT_EQ(parent.transform().childCount(), 9);
  int b = 0;
  for (int i = 0; i < 9; ++i) {
    const std::string name = parent.transform().GetChild(i).gameObject().name();
    EXPECT_TRUE(name == "B" || name == "C") << i << ": " << name;
    b += name == "B" ? 1 : 0;
  }
  // Both names have to turn up; a draw stuck at one end of its range would give 0 or 9.
  EXPECT_GT(b, 0);
  EXPECT_LT(b, 9);
}

TEST_F(Track, TrackIsLaidOnePatchPerFrameThenTheFinish) {
  GameManager::BeginLevel({.index = 3});  // four patches
  auto& parent = platform::CreateObject("Patches");
  auto& manager = platform::CreateObject("Ground").Add<GroundManager>();
  manager.PatchParent = parent;
  manager.patchLength = 11;
  manager.Patches = {PatchWithSlots(0, "A")};
  manager.endPatch = Prefab{"Finish", [](GameObject&) {}};
  tw.StepFrames(1);  // start phase: the routine waits a frame before each patch
  EXPECT_EQ(parent.transform().childCount(), 0);
  tw.StepFrames(1);
  EXPECT_EQ(parent.transform().childCount(), 1);
  tw.StepFrames(3);
  ASSERT_EQ(parent.transform().childCount(), 5);  // the finish comes in the frame of the last patch
  // The finish follows at the same spacing as the patches: 0, 11, 22, 33, and 44 for the finish.
  for (int i = 0; i < 5; ++i)
    EXPECT_FLOAT_EQ(parent.transform().GetChild(i).position().z, 11.0f * static_cast<float>(i));
  EXPECT_EQ(parent.transform().GetChild(4).gameObject().name(), "Finish");
  // Whole-number division: level number 4 over 3 unlocks one template.
  EXPECT_EQ(manager.unlockedPatch, 4 / 3);
  // More frames add nothing: the routine ends with the finish.
  tw.StepFrames(5);
  EXPECT_EQ(parent.transform().childCount(), 5);
}

TEST_F(Track, PatchShowsExactlyTheDrawnNumberOfSlots) {
  struct Case {
    int slots, min, max, expected;
  };
  // rand is fixed by min = max - 1; more wanted than there are shows them all.
  const Case cases[] = {{10, 3, 4, 3}, {10, 7, 8, 7}, {10, 5, 6, 5}, {4, 6, 7, 4}, {1, 1, 2, 1}};
  for (const Case& c : cases) {
    GameManager::minItemsPerPatch = c.min;
    GameManager::maxItemsPerPatch = c.max;
    auto& patch = platform::Instantiate(PatchWithSlots(c.slots), {}, {});
    // Far more attempts than there are slots, so an exact match also shows that the patch stops
    // once it has its number.
    tw.StepFrames(600);  // one attempt per frame
    EXPECT_EQ(ActiveSlots(patch), c.expected) << c.slots << " slots, rand " << c.min;
    platform::Destroy(patch);
  }
}

TEST_F(Track, RichShareFollowsTheOdds) {
  GameManager::minItemsPerPatch = 1000;  // more than there are: every slot shown
  GameManager::maxItemsPerPatch = 1001;
  // Odds of 0 still leave one chance in ten of a rich item, and 9 makes it certain.
  for (int odds : {0, 9}) {
    GameManager::probablity = odds;
    auto& patch = platform::Instantiate(PatchWithSlots(400), {}, {});
    tw.StepFrames(2);
    int rich = 0;
    for (auto& item : patch.Get<GroundPatch>()->allItems) {
      rich += item->isRich ? 1 : 0;
      EXPECT_EQ(item->RichObj->activeSelf(), item->isRich);
      EXPECT_EQ(item->PoorObj->activeSelf(), !item->isRich);
    }
    if (odds == 9) {
      EXPECT_EQ(rich, 400);
    } else {
      // Of 400 slots 40 are expected, with a standard deviation of 6, so the bounds sit more than
      // three deviations away on either side.
      EXPECT_GT(rich, 20);  // one in ten on average
      EXPECT_LT(rich, 70);
    }
    platform::Destroy(patch);
  }
}

TEST_F(Track, APoorSlotShowsOneVariantAndNeverDrawsAgain) {
  GameManager::minItemsPerPatch = 100;
  GameManager::maxItemsPerPatch = 101;
  auto& patch = platform::Instantiate(PatchWithSlots(20), {}, {});
  tw.StepFrames(2);
  for (auto& item : patch.Get<GroundPatch>()->allItems) {
    int shown = 0;
    for (auto& v : item->poorObjects) shown += v->activeSelf() ? 1 : 0;
    // The odds are not set here, so both kinds may occur; a rich slot must leave both variants
    // hidden.
    EXPECT_EQ(shown, item->isRich ? 0 : 1);
    bool before = item->isRich;
    // Switching the slot off and on runs its activation again, and the frame after it lets
    // deferred work happen; the first draw has to survive both.
    item->gameObject().SetActive(false);
    item->gameObject().SetActive(true);
    tw.StepFrames(1);
    EXPECT_EQ(item->isRich, before);
  }
}

TEST_F(Track, LanesStayWhenHidingIsOffAndOneGoesWhenItIsCertain) {
  auto makeGround = [] {
    auto& obj = platform::CreateObject("Stretch");
    auto& g = obj.Add<Ground>();
    g.LeftPath = platform::CreateObject("Left", &obj.transform());
    g.RightPatch = platform::CreateObject("Right", &obj.transform());
    return &g;
  };
  // Hiding is made certain while the switch is still off, so the first stretch proves that the
  // switch alone keeps both lanes.
  GameManager::HideProbablity = 10;
  GameManager::canStartHidePath = false;
  Ground* kept = makeGround();
  tw.StepFrames(5);
  EXPECT_TRUE(kept->LeftPath->activeSelf());
  EXPECT_TRUE(kept->RightPatch->activeSelf());

  GameManager::canStartHidePath = true;
  Ground* hidden = makeGround();
  tw.StepFrames(5);
  // Unequal flags mean exactly one lane is left; which one is up to the draw.
  EXPECT_NE(hidden->LeftPath->activeSelf(), hidden->RightPatch->activeSelf());
}

TEST_F(Track, MoverSwingsBetweenItsPoints) {
  auto& obj = platform::CreateObject("Swing");
  auto& mover = obj.Add<MoverItem>();
  mover.Pos1 = {-2, 0, 0};
  mover.Pos2 = {2, 0, 0};
  mover.speed = 2;
  // At speed 2 a whole swing takes pi seconds: it passes the middle going to
  // Pos2 at 0, reaches Pos2 at pi/4, the middle again at pi/2 and Pos1 at 3pi/4.
  const double quarter = 3.14159265358979 / 4;
  struct Stop {
    double at;
    float x;
  };
  for (Stop stop : {Stop{quarter, 2}, Stop{2 * quarter, 0}, Stop{3 * quarter, -2}, Stop{4 * quarter, 0}}) {
    // Steps the time still missing to the stop rather than a fixed quarter, so that frame rounding
    // does not add up over the four stops.
    tw.StepSeconds(stop.at - platform::Time::preciseTime());
    // Frames are 1/60 s, so the clock lands within half a frame of the stop.
    double off = platform::Time::preciseTime() - stop.at;
    // The position follows 2 * sin(2t), whose speed is at most 4 units a second, so a clock off by
    // half a frame, 1/120 s, moves x by at most about 0.033; the 0.02 is slack on top.
    EXPECT_NEAR(obj.transform().localPosition().x, stop.x, 4 * std::fabs(off) + 0.02f) << "at " << stop.at << " s";
  }
}

}  // namespace
