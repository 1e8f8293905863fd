// PointerEventTrigger: a list of entries, each an event kind and the actions
// to run on it (a press effect's down, up and exit). It takes exactly the
// kinds it has entries for; others pass on to its ancestors.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag
};

class PointerEventTrigger : public Component, public PointerHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerDown;
    Event<> callback;
  };
  /// Run in list order; several entries may share a kind.
  std::vector<Entry> triggers;

  /// Appends an entry of `type` running `action`.
  void AddEntry(EventTriggerType type, Action<> action);

  unsigned PointerEvents() const override;
  void OnPointerDown(const PointerEventData&) override { Run(EventTriggerType::PointerDown); }
  void OnPointerUp(const PointerEventData&) override { Run(EventTriggerType::PointerUp); }
  void OnPointerClick(const PointerEventData&) override { Run(EventTriggerType::PointerClick); }
  void OnPointerEnter(const PointerEventData&) override { Run(EventTriggerType::PointerEnter); }
  void OnPointerExit(const PointerEventData&) override { Run(EventTriggerType::PointerExit); }
  void OnBeginDrag(const PointerEventData&) override { Run(EventTriggerType::BeginDrag); }
  void OnDrag(const PointerEventData&) override { Run(EventTriggerType::Drag); }
  void OnEndDrag(const PointerEventData&) override { Run(EventTriggerType::EndDrag); }

 private:
  void Run(EventTriggerType type);
};

}  // namespace platform
