// PointerHandler: what a UI component implements to receive pointer events
// from the router of UiSystem. The router finds the nearest object (the hit
// element or an ancestor) with an active handler for an event kind and calls
// every such handler component on that object, in component order.
// Main thread only.
#pragma once

#include "platform/core/Math.h"

namespace platform {

class GameObject;

/// Kinds of pointer events, as bits of PointerHandler::PointerEvents().
enum PointerEventKind : unsigned {
  kPointerDown = 1u << 0,
  kPointerUp = 1u << 1,
  kPointerClick = 1u << 2,
  kPointerEnter = 1u << 3,
  kPointerExit = 1u << 4,
  kPointerDrag = 1u << 5,  ///< begin drag, drag and end drag
};

/// One pointer event. Positions are in canvas units of the receiving
/// element's canvas (origin bottom-left, +y up); valid during the call only.
struct PointerEventData {
  Vec2 position;
  /// Movement since the previous event of this press.
  Vec2 delta;
  /// Where the press began.
  Vec2 pressPosition;
  Vec2 screenPosition;
  /// The object whose graphic was hit (nullptr when none).
  GameObject* hit = nullptr;
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  /// The kinds this handler takes (PointerEventKind bits). Kinds it does not
  /// take pass on to ancestors.
  virtual unsigned PointerEvents() const = 0;
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  /// Down and up on the same element.
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace platform
