// Avialability: a badge that shows a saved count and pulses a button while
// the count is positive (read once, at start).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class Avialability : public platform::Component {
 public:
  /// The saved int to show.
  std::string Key;
  std::vector<platform::Ref<platform::GameObject>> OffItemOnUnavilable;
  platform::Ref<platform::Text> text;
  /// Pulses while the count is positive.
  platform::Ref<platform::GameObject> WhereToAdComponent;
  void OnStart() override;
};
