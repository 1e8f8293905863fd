// LevelButtonCaption: the words on a level button beside its number: the
// theme the level is played in, and "BATTLE" or "REST" on those levels. The
// level screen numbers its buttons as it lays them out, so the caption
// follows the number it shows. Main thread.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace content {

class LevelButtonCaption : public platform::Component {
 public:
  /// The button's number (1 for the first level), as the screen writes it.
  platform::Ref<platform::Text> number;
  /// The theme's name, and the kind of a battle or rest level ("" otherwise).
  platform::Ref<platform::Text> theme;
  platform::Ref<platform::Text> kind;

  void LateEveryFrame() override;

 private:
  std::string shown_;  // the number the captions were written for
};

}  // namespace content
