// Cut scenes: short picture stories made of slides.
//  - CutSceneManager pages through one cut scene's slides in either direction,
//    ends on a closing slide, and hands over to the level's gameplay objects.
//  - CutSceneContent is a slide panel whose pictures follow the progress
//    ("Level"); its next button opens the level selection.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/media/Texture.h"
#include "platform/ui/Image.h"

/// One cut scene, edited in the scene.
struct CutScene {
  platform::Ref<platform::GameObject> parent;
  int32_t totalSlides = 0;
  /// In reading order; slides[0] is shown first.
  std::vector<platform::Ref<platform::GameObject>> slides;
};

class CutSceneManager : public platform::Component {
 public:
  std::vector<CutScene> cutScenes;
  /// Shown after the last slide.
  platform::Ref<platform::GameObject> continueSlide;
  int32_t cutSceneNo = 0;
  int32_t currentSlidesCount = 0;
  /// 0 on the first slide, currentSlidesCount on the closing slide.
  int32_t slideMoves = 0;
  platform::Ref<platform::GameObject> gamePlay;
  platform::Ref<platform::GameObject> cutSceneObj;
  platform::Ref<platform::GameObject> levelManagerObj;
  platform::Ref<platform::GameObject> tileManagerObj;

  void PlayCutscene(int levelNo);
  /// One slide on (the page moves to the left).
  void MoveSlideLeft();
  /// One slide back.
  void MoveSlideRight();
  /// Ends the cut scene and switches the level's objects on.
  void EnableGameplay();

  void OnActivation() override;

 private:
  platform::GameObject* Slide(int i) const;
};

class CutSceneContent : public platform::Component {
 public:
  /// The picture slots.
  std::vector<platform::Ref<platform::Image>> slids;
  /// Every slide picture; the slots show a run from 0, 5 or 10 by progress.
  std::vector<std::shared_ptr<platform::Sprite>> cutScene;

  void NextButtonClick();
  void OnActivation() override;
};

// The story's records, kept with the cut scenes for their dialogue and framing.
enum class CheractorType { Mother = 0, Doughter = 1 };
struct Dialog {
  CheractorType name = CheractorType::Mother;
  std::string text;
};
struct Dialogs {
  std::vector<Dialog> dialogs;
};
struct CameraPositionOnCharactor {
  CheractorType name = CheractorType::Mother;
  platform::Vec3 position{};
  platform::Vec3 raotation{};
};
struct CamPositions {
  std::vector<CameraPositionOnCharactor> cameraPositionOnCharactors;
};
