// CentredWhenAlone: a dialog's button that stands beside a partner (Close
// beside Watch or YES) and moves to the dialog's middle while game code has
// the partner hidden (no video ready, nothing to buy with), rather than sit
// off-centre beside a gap. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace content {

class CentredWhenAlone : public platform::Component {
 public:
  /// The button it stands beside.
  platform::Ref<platform::GameObject> partner;
  /// Its x offset (canvas units) while the partner shows; 0 while alone.
  float besideX = 0;

  void OnActivation() override { LateEveryFrame(); }
  /// After the frame's updates, which show or hide the partner.
  void LateEveryFrame() override;
};

}  // namespace content
