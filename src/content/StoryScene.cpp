// StoryScene: builder of the "Story" scene, its slides wired to gameplay's
// CutSceneManager. Main thread, inside a scene build.
#include "content/StoryScene.h"

#include <string>

#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "content/Pictures.h"
#include "gameplay/CutSceneContent.h"
#include "gameplay/CutSceneManager.h"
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

/// Shows each paging arrow only where it leads somewhere: no back arrow on
/// the first slide, no forward arrow on the closing one (its PLAY goes on).
class StoryArrows : public Component {
 public:
  Ref<CutSceneManager> manager;
  Ref<GameObject> back, next;
  void LateEveryFrame() override {
    if (!manager) return;
    if (back) back->SetActive(manager->slideMoves > 0);
    if (next) next->SetActive(manager->slideMoves < manager->currentSlidesCount);
  }
};

// A slide in landscape: picture on the left, caption on the right.
constexpr UiPlace kWideSlide{.size = {1800, 900}, .offset = {0, 20}};

// The story's look, in one place.
struct StoryStyle {
  TextStyle caption{.fontSize = 64, .bold = true};
  TextStyle closing{.fontSize = 72, .color = kMenuLook.gold, .bold = true};
  Color picture = Color::white();
};
constexpr StoryStyle kStyle;

/// The story's cut scene: three slides, picture and caption, under `cutScenes`;
/// its object starts inactive (the cut scene switches it on).
CutScene BuildStorySlides(Transform& cutScenes) {
  GameObject& story = CreateObject("Story0", &cutScenes);
  story.Add<RectTransform>().Stretch();
  // Each caption with the width (portrait, canvas units) at which its lines
  // break evenly, no word left alone on the last one.
  struct Caption {
    const char* text;
    float width;
  };
  const Caption captions[] = {{"She had nothing but a dream.", 800},
                              {"One day she found a road paved with coins.", 960},
                              {"Every coin made her richer; every rag, poorer.", 960}};
  CutScene scene;
  scene.parent = story;
  scene.totalSlides = 3;
  for (int i = 0; i < 3; ++i) {
    RectTransform& slide =
        UiElement("Slide" + std::to_string(i), story.transform(), {.size = {1000, 1300}, .offset = {0, 80}});
    PlaceByOrientation(slide, {.size = {1000, 1300}, .offset = {0, 80}}, kWideSlide);
    UiImage("Picture", slide.transform(),
            {.place = {.size = {960, 720}, .offset = {0, 180}},
             .landscape = UiPlace{.size = {880, 660}, .offset = {-420, 0}},
             .color = kStyle.picture,
             .sprite = StorySlidePicture(i)});
    UiText("Caption", slide.transform(),
           {.place = {.size = {captions[i].width, 300}, .offset = {0, -380}},
            .landscape = UiPlace{.size = {700, 500}, .offset = {460, 0}},
            .text = captions[i].text,
            .style = kStyle.caption});
    slide.gameObject().SetActive(i == 0);
    scene.slides.emplace_back(slide.gameObject());
  }
  story.SetActive(false);
  return scene;
}

/// The closing slide under `cutScenes`: the player's own pictures so far, and
/// on to the levels. Starts inactive; returns what fills it.
CutSceneContent& BuildClosingSlide(Transform& cutScenes) {
  RectTransform& closing = UiElement("Continue", cutScenes, {.size = {1000, 1300}, .offset = {0, 80}});
  PlaceByOrientation(closing, {.size = {1000, 1300}, .offset = {0, 80}}, kWideSlide);
  UiText("Caption", closing.transform(),
         // Clear of the first picture below it (its top at 480).
         {.place = {.size = {900, 120}, .offset = {0, 590}},
          .landscape = UiPlace{.size = {900, 120}, .offset = {0, 340}},
          .text = "Your road so far",
          .style = kStyle.closing});
  auto& content = closing.gameObject().Add<CutSceneContent>();
  for (int i = 0; i < 3; ++i) {
    Image& slot =
        UiImage("Slot" + std::to_string(i), closing.transform(),
                {.place = {.size = {400, 300}, .offset = {0, 330.0f - 320.0f * static_cast<float>(i)}},
                 .landscape = UiPlace{.size = {400, 300}, .offset = {-450.0f + 450.0f * static_cast<float>(i), 40}},
                 .color = kStyle.picture});
    content.slids.emplace_back(slot);
  }
  for (int p = 0; p < kStoryChapterCount; ++p) content.cutScene.push_back(StoryPicture(p));
  Button& play = UiButton("PlayButton", closing.transform(),
                          {.place = {.size = {500, 150}, .offset = {0, -620}},
                           .landscape = UiPlace{.size = {500, 150}, .offset = {0, -300}},
                           .label = "PLAY",
                           .color = kMenuLook.go,
                           .fontSize = 70});
  CutSceneContent* panel = &content;
  play.onClick.AddPersistentListener([panel] { panel->NextButtonClick(); });
  closing.gameObject().SetActive(false);
  return content;
}

}  // namespace

void BuildStoryScene(Scene&) {
  GameObject& canvas = BeginMenuScene().canvas;
  Transform& c = canvas.transform();

  GameObject& cutScenes = CreateObject("CutScenes", &c);
  cutScenes.Add<RectTransform>().Stretch();
  const CutScene scene = BuildStorySlides(cutScenes.transform());
  CutSceneContent& closing = BuildClosingSlide(cutScenes.transform());

  auto& manager = cutScenes.Add<CutSceneManager>();
  manager.cutScenes = {scene};
  manager.continueSlide = closing.gameObject();
  manager.cutSceneObj = cutScenes;
  CutSceneManager* self = &manager;
  Button& back = UiButton("BackArrow", c,
                          {.place = {.anchor = {0, 0}, .size = {160, 140}, .offset = {130, 120}},
                           .label = "<",
                           .color = kMenuLook.step,
                           .fontSize = 80});
  back.onClick.AddPersistentListener([self] { self->MoveSlideRight(); });
  Button& next = UiButton("NextArrow", c,
                          {.place = {.anchor = {1, 0}, .size = {160, 140}, .offset = {-130, 120}},
                           .label = ">",
                           .color = kMenuLook.step,
                           .fontSize = 80});
  next.onClick.AddPersistentListener([self] { self->MoveSlideLeft(); });
  canvas.Add<StoryStarter>().manager = manager;
  auto& arrows = canvas.Add<StoryArrows>();
  arrows.manager = manager;
  arrows.back = back.gameObject();
  arrows.next = next.gameObject();
}

}  // namespace content
