// Routine: the waits' hand-off of a suspended routine to the World's
// scheduler. Main thread.
#include "platform/core/Routine.h"

#include "platform/core/World.h"
#include "platform/core/World_internal.h"

namespace platform {

void WaitFrame::await_suspend(Routine::Handle h) const { World::Get().ScheduleFrame(*h.promise().record); }

void WaitSeconds::await_suspend(Routine::Handle h) const { World::Get().ScheduleSeconds(*h.promise().record, seconds); }

void WaitUntil::await_suspend(Routine::Handle h) const { World::Get().SchedulePoll(*h.promise().record, predicate); }

}  // namespace platform
