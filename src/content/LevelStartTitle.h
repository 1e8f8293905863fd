// LevelStartTitle: the level's name over the track as it starts: its theme,
// and on a battle or a rest level what kind it is and what that asks. Shown
// for a few seconds of play, then faded out. Reads GameManager::level(), which
// the level's plan sets as the scene is built. Main thread.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {

class LevelStartTitle : public platform::Component {
 public:
  platform::Ref<platform::Text> theme;
  platform::Ref<platform::Text> kind;
  /// The dark plate behind both, faded with them.
  platform::Ref<platform::Image> plate;
  /// The result panel: the title never shows over it.
  platform::Ref<platform::GameObject> resultPanel;
  /// Seconds the title stays, and the last of them in which it fades.
  float showSeconds = 3.5f;
  float fadeSeconds = 0.8f;

  /// What the kind line says for a level of kind `kind` ("" for a normal one).
  static const char* KindLine(const std::string& kind);

  void OnStart() override;
  void EveryFrame() override;

 private:
  float shown_ = 0;       // seconds of play the title has been up
  float plateAlpha_ = 1;  // the plate's own alpha, before the fade
};

}  // namespace content
