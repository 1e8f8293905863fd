// StoryScene: builder of the "Story" scene, its slides wired to gameplay's
// CutSceneManager. Main thread, inside a scene build.
#include "content/StoryScene.h"

#include <string>

#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "content/Pictures.h"
#include "gameplay/CutScenes.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace content {

using namespace platform;

namespace {

/// Starts the story's one cut scene when the scene starts.
class StoryStarter : public Component {
 public:
  Ref<CutSceneManager> manager;
  void OnStart() override {
    if (manager) manager->PlayCutscene(0);
  }
};

}  // namespace

void BuildStoryScene(Scene&) {
  GameObject& canvas = BeginMenuScene().canvas;
  Transform& c = canvas.transform();

  GameObject& cutScenes = CreateObject("CutScenes", &c);
  cutScenes.Add<RectTransform>().Stretch();
  GameObject& story = CreateObject("Story0", &cutScenes.transform());
  story.Add<RectTransform>().Stretch();
  const char* captions[] = {"She had nothing but a dream.", "One day she found a road paved with coins.",
                            "Every coin made her richer; every rag, poorer."};
  CutScene scene;
  scene.parent = story;
  scene.totalSlides = 3;
  for (int i = 0; i < 3; ++i) {
    RectTransform& slide =
        UiElement("Slide" + std::to_string(i), story.transform(), {0.5f, 0.5f}, {1000, 1300}, {0, 80});
    UiImage("Picture", slide.transform(), {0.5f, 0.5f}, {960, 720}, {0, 180}, Color::white(), StorySlidePicture(i))
        .raycastTarget = false;
    UiText("Caption", slide.transform(), {0.5f, 0.5f}, {900, 300}, {0, -380}, captions[i], 64, Color::white(), true);
    slide.gameObject().SetActive(i == 0);
    scene.slides.emplace_back(slide.gameObject());
  }
  story.SetActive(false);  // the cut scene switches it on

  // The closing slide: the player's own pictures so far, and on to the levels.
  RectTransform& closing = UiElement("Continue", cutScenes.transform(), {0.5f, 0.5f}, {1000, 1300}, {0, 80});
  UiText("Caption", closing.transform(), {0.5f, 0.5f}, {900, 120}, {0, 520}, "Your road so far", 72,
         Color::Hex(0xffd23f), true);
  auto& content = closing.gameObject().Add<CutSceneContent>();
  for (int i = 0; i < 3; ++i) {
    Image& slot = UiImage("Slot" + std::to_string(i), closing.transform(), {0.5f, 0.5f}, {400, 300},
                          {0, 330.0f - 320.0f * static_cast<float>(i)}, Color::white());
    slot.raycastTarget = false;
    content.slids.emplace_back(slot);
  }
  for (int p = 0; p < kStoryChapterCount; ++p) content.cutScene.push_back(StoryPicture(p));
  Button& play = UiButton("PlayButton", closing.transform(), {0.5f, 0.5f}, {500, 150}, {0, -620}, "PLAY",
                          Color::Hex(0x2fbf4a), 70);
  CutSceneContent* panel = &content;
  play.onClick.AddPersistentListener([panel] { panel->NextButtonClick(); });
  closing.gameObject().SetActive(false);

  auto& manager = cutScenes.Add<CutSceneManager>();
  manager.cutScenes = {scene};
  manager.continueSlide = closing.gameObject();
  manager.cutSceneObj = cutScenes;
  CutSceneManager* self = &manager;
  Button& back = UiButton("BackArrow", c, {0, 0}, {160, 140}, {130, 120}, "<", Color::Hex(0x7048e8), 80);
  back.onClick.AddPersistentListener([self] { self->MoveSlideRight(); });
  Button& next = UiButton("NextArrow", c, {1, 0}, {160, 140}, {-130, 120}, ">", Color::Hex(0x7048e8), 80);
  next.onClick.AddPersistentListener([self] { self->MoveSlideLeft(); });
  canvas.Add<StoryStarter>().manager = manager;
}

}  // namespace content
