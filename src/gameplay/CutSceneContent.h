// CutSceneContent: a slide panel whose pictures follow the progress
// ("Level"); its next button opens the level selection. The story's records
// (dialogue lines and camera framings per character) are kept here with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/media/Texture.h"
#include "platform/ui/Image.h"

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
