// Cut scenes: paging through slides, the hand-over to gameplay, and the
// slide panel that follows the progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "gameplay/CutSceneContent.h"
#include "gameplay/CutSceneManager.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Holds three slides under a story root that starts switched off, and a closing slide outside that
// root. The manager pages by switching these objects, and Shown() reads the result back as a
// single index.
class CutScenes : public ::testing::Test {
 protected:
  CutScenes() {
    World::Get().Build([&] {
      GameObject& root = CreateObject("Story");
      for (int i = 0; i < 3; ++i) {
        GameObject& slide = CreateObject("Slide" + std::to_string(i), &root.transform());
        // Only the first slide is active in itself, so it is the page that appears once the root
        // comes on.
        slide.SetActive(i == 0);
        slides.push_back(&slide);
      }
      root.SetActive(false);
      closing = &CreateObject("Continue");
      closing->SetActive(false);
      manager = &CreateObject("Manager").Add<CutSceneManager>();
      manager->cutScenes = {CutScene{root, 3, {*slides[0], *slides[1], *slides[2]}}};
      manager->continueSlide = *closing;
    });
  }
  /// The index of the one page shown (3 for the closing slide); -1 unless exactly one shows.
  int Shown() const {
    // Reads each page's own switch and not its parent's. Two pages left on at once, or none, both
    // give -1, so a page that was not switched off fails the test as well.
    int shown = -1, count = 0;
    for (int i = 0; i < 3; ++i)
      if (slides[static_cast<size_t>(i)]->activeSelf()) shown = i, ++count;
    if (closing->activeSelf()) shown = 3, ++count;
    return count == 1 ? shown : -1;
  }

  testing_support::TestWorld tw;
  std::vector<GameObject*> slides;
  GameObject* closing = nullptr;
  CutSceneManager* manager = nullptr;
};

TEST_F(CutScenes, SlidesPageOneAtATimeBetweenTheFirstAndTheClosingSlide) {
  manager->PlayCutscene(0);
  EXPECT_TRUE(manager->cutScenes[0].parent->activeSelf());
  EXPECT_EQ(Shown(), 0);
  // Moving left goes forward. The fourth call is made on the closing slide and must change
  // nothing, which is why slideMoves stops at 3.
  for (int expected : {1, 2, 3, 3}) {
    manager->MoveSlideLeft();
    EXPECT_EQ(Shown(), expected);
  }
  EXPECT_EQ(manager->slideMoves, 3);
  // Moving right goes back, and the last call on the first slide leaves it showing.
  for (int expected : {2, 1, 0, 0}) {  // back from the closing slide shows the last slide
    manager->MoveSlideRight();
    EXPECT_EQ(Shown(), expected);
  }
}

TEST_F(CutScenes, TheHandOverSwitchesTheStoryOffAndTheLevelOn) {
  std::vector<GameObject*> level;
  World::Get().Build([&] {
    for (const char* name : {"GamePlay", "LevelManager", "Tiles"}) {
      level.push_back(&CreateObject(name));
      level.back()->SetActive(false);
    }
  });
  // The same object serves as the story to switch off and the parent of the scene, so PlayCutscene
  // turns it on before EnableGameplay has to turn it off.
  manager->cutSceneObj = manager->cutScenes[0].parent;
  manager->gamePlay = *level[0];
  manager->levelManagerObj = *level[1];
  manager->tileManagerObj = *level[2];
  manager->PlayCutscene(0);
  manager->EnableGameplay();
  EXPECT_FALSE(manager->cutScenes[0].parent->activeSelf());
  for (GameObject* o : level) EXPECT_TRUE(o->activeSelf()) << o->name();
}

// The first picture is the level rounded down to a multiple of 5: levels 5 and 9 both start at 5.
// With 12 pictures, level 10 finds 10 and 11 but no 12, so the third slot falls back to picture 2,
// the one of its own position.
TEST(CutSceneContentPictures, FollowTheProgressAndStartOverWhenTheyRunOut) {
  struct Case {
    int level;
    int pictures;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {4, 15, {0, 1, 2}}, {5, 15, {5, 6, 7}}, {9, 15, {5, 6, 7}}, {10, 15, {10, 11, 12}}, {10, 12, {10, 11, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.pictures));
    testing_support::TestWorld tw;
    // Stored before the panel is built, because the panel chooses its pictures from it while it
    // comes up.
    Prefs::SetInt("Level", c.level);
    std::vector<std::shared_ptr<Sprite>> pictures;
    for (int p = 0; p < c.pictures; ++p)
      pictures.push_back(Sprite::Create(std::make_shared<Texture>(1, 1), std::to_string(p)));
    CutSceneContent* panel = nullptr;
    World::Get().Build([&] {
      GameObject& o = CreateObject("Panel");
      panel = &o.Add<CutSceneContent>();
      for (int s = 0; s < 3; ++s) panel->slids.emplace_back(&CreateObject("Slot", &o.transform()).Add<Image>());
      panel->cutScene = pictures;
    });
    // Compares the shared pointers, so each slot must hold the very sprite from the list and not
    // one that looks the same.
    for (size_t s = 0; s < 3; ++s) EXPECT_EQ(panel->slids[s]->sprite, pictures[static_cast<size_t>(c.shown[s])]) << s;
  }
}

TEST(StoryScene, TheClosingSlidesPlayButtonOpensTheLevels) {
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  tw.LoadScene("Story");
  tw.StepFrames(1);
  // Three steps lead from the first slide over the second and third to the closing one, where the
  // play button is.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/NextArrow"));
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/CutScenes/Continue/PlayButton"));
  // The click only asks for the new scene, so frames have to pass before the active name is
  // checked.
  tw.StepFrames(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "LevelSelection");
}

TEST(StoryScene, EachArrowShowsOnlyWhereItLeadsSomewhere) {
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  tw.LoadScene("Story");
  tw.StepFrames(1);
  // Asks for activity in the hierarchy, so an arrow under a hidden parent counts as hidden too.
  // The lookup has to find an arrow that is switched off, since some steps expect false.
  auto shown = [](const char* path) { return platform::World::Get().FindByPath(path)->activeInHierarchy(); };
  // first slide, second, third, the closing slide, then back to the third
  const bool back[] = {false, true, true, true, true}, next[] = {true, true, true, false, true};
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(shown("Canvas/BackArrow"), back[step]);
    EXPECT_EQ(shown("Canvas/NextArrow"), next[step]);
    // Steps 0 to 2 go forward and reach the closing slide at step 3, then the back arrow returns
    // to the third slide for step 4. Each click uses an arrow that the tables say is showing.
    ASSERT_TRUE(UiSystem::ClickButtonAtPath(step < 3 ? "Canvas/NextArrow" : "Canvas/BackArrow"));
    tw.StepFrames(1);
  }
}

}  // namespace
