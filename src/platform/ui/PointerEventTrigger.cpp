// PointerEventTrigger: the dispatch of pointer events to their entries'
// actions. Main thread.
#include "platform/ui/PointerEventTrigger.h"

namespace platform {

void PointerEventTrigger::AddEntry(EventTriggerType type, Action<> action) {
  Entry e;
  e.eventID = type;
  e.callback.Add(std::move(action));
  triggers.push_back(std::move(e));
}

unsigned PointerEventTrigger::PointerEvents() const {
  unsigned mask = 0;
  for (const Entry& e : triggers) {
    switch (e.eventID) {
      case EventTriggerType::PointerEnter:
        mask |= kPointerEnter;
        break;
      case EventTriggerType::PointerExit:
        mask |= kPointerExit;
        break;
      case EventTriggerType::PointerDown:
        mask |= kPointerDown;
        break;
      case EventTriggerType::PointerUp:
        mask |= kPointerUp;
        break;
      case EventTriggerType::PointerClick:
        mask |= kPointerClick;
        break;
      case EventTriggerType::BeginDrag:
      case EventTriggerType::Drag:
      case EventTriggerType::EndDrag:
        mask |= kPointerDrag;
        break;
    }
  }
  return mask;
}

void PointerEventTrigger::Run(EventTriggerType type) {
  // Entries may be added by the callbacks: walk by index over the count at entry.
  const size_t n = triggers.size();
  for (size_t i = 0; i < n && i < triggers.size(); ++i)
    if (triggers[i].eventID == type) {
      Event<> callback = triggers[i].callback;
      callback.Invoke();
    }
}

}  // namespace platform
