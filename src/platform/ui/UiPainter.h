// UiPainter: hands what the UI components describe to the renderer's UI
// pass. Each drawn frame it turns every visible Image and Text (in
// UiSystem's draw order) and every registered Text3D into DrawList commands.
// Created on first use by Canvas and Text3D; lives as long as the World.
// Depends on ui and media/DrawList; main thread only.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/media/DrawList.h"

namespace platform {

class Text3D;

class UiPainter final : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::UiPainter;
  UiPainter();
  /// Adds the UI of the current scene to `list`.
  void Paint(DrawList& list);
  /// Makes sure a painter exists in the current World.
  static void Ensure();

  /// The scene's active texts, registered on activation.
  ComponentRegistry<Text3D> texts;
};

}  // namespace platform
