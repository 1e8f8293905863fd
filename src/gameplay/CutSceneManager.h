// CutSceneManager pages through one cut scene's slides in either direction,
// ends on a closing slide, and hands over to the level's gameplay objects.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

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
