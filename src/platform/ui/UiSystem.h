// UiSystem: the UI service. Keeps the screen size and the active canvases,
// gives the renderer the draw order, and routes the primary pointer: the
// topmost raycast-target graphic under it is hit (later siblings and later
// canvases lie on top), and its nearest handler object receives down, up,
// click (down and up on the same element), enter and exit, and drags.
// Touch semantics: hover is tracked only while the pointer is held; on
// release the hovered elements get their exit.
// At frame step 1 (BeginFrame) it feeds Pointer() from platform::Input when
// followInput is set. Depends on platform/core and platform/input.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

class Button;
class Canvas;
class Graphic;

class UiSystem final : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Ui;
  /// Screen pixels to lay canvases out for. 1080x1920 until told otherwise.
  Vec2 screenSize() const { return screenSize_; }
  void screenSize(Vec2 pixels);

  /// Feed Pointer() from platform::Input at each frame's step 1. Tests that
  /// drive Pointer() themselves turn it off.
  bool followInput = true;

  /// The pointer's state: held or not, at a screen position in pixels
  /// (origin bottom-left, +y up). Edges and moves are dispatched at once.
  void Pointer(bool held, Vec2 screenPosition);
  bool pointerHeld() const { return held_; }

  /// Every active, enabled graphic on a canvas, bottom first: canvases by
  /// sortingOrder then creation, each walked parent before children and
  /// siblings in order. Computed on each call; valid until the tree changes.
  std::vector<Graphic*> DrawList() const;
  /// Canvases that are roots of a UI tree, in draw order.
  std::vector<Canvas*> RootCanvases() const;
  /// The object of the topmost raycast-target graphic at a screen position.
  GameObject* Raycast(Vec2 screenPosition) const;

  /// The script command `click PATH`: the Button on the object at `path`
  /// ('/'-separated names from a scene root) gets a click when it is active,
  /// enabled and interactable. A missing or inactive path, or one without a
  /// button, writes one warning line. Returns whether a click was raised.
  static bool ClickButtonAtPath(const std::string& path);

  /// Told of every click a Button raises (by the pointer or a script),
  /// just before its own listeners run: one place for a tap sound.
  Event<Button&> buttonClicked;

  void BeginFrame() override;

  // Used by Canvas --------------------------------------------------------
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

 private:
  using Kind = PointerEventKind;
  void Press(Vec2 screen);
  void Move(Vec2 screen);
  void Release(Vec2 screen);
  void UpdateHover(GameObject* hit, Vec2 screen);
  /// Nearest object from `from` upwards with an active handler for `kind`.
  static GameObject* FindHandler(GameObject* from, Kind kind);
  /// Calls every active handler for `kind` on `target`.
  void Execute(GameObject* target, Kind kind, Vec2 screen, void (PointerHandler::*fn)(const PointerEventData&),
               GameObject* hit);

  Vec2 screenSize_{1080, 1920};
  std::vector<Ref<Canvas>> canvases_;
  bool held_ = false;
  Vec2 lastScreen_{};
  Vec2 pressScreen_{};
  Ref<GameObject> pressTarget_;
  Ref<GameObject> clickTarget_;
  Ref<GameObject> dragTarget_;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  std::vector<Ref<GameObject>> hovered_;
};

}  // namespace platform
