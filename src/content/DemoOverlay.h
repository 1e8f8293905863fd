// DemoOverlay: the screen layer of the "Demo" scene, drawn through the UI
// pass's DrawList: a title, a half-filled bar, a coin picture made in code
// with a radial fill, and a 3D label over the scene. Registers its painter
// while active.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/media/DrawList.h"

namespace content {

class DemoOverlay : public platform::Component {
 public:
  /// World position of the 3D label.
  platform::Vec3 labelPosition{0, 2.5f, 6};

  void OnCreation() override;
  void OnActivation() override;
  void OnDeactivation() override;
  void Paint(platform::DrawList& list);

 private:
  std::shared_ptr<platform::Sprite> coin_;
};

}  // namespace content
