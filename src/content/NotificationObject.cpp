// NotificationObject: builder of the notification object (scheduler,
// start-up check, coin reminders). Main thread, inside a scene build.
#include "content/NotificationObject.h"

#include "notifications/Demo.h"
#include "notifications/NotificationReciveChecking.h"
#include "notifications/NotificationSchedule.h"
#include "platform/core/World.h"

namespace content {

platform::GameObject& AddNotificationObject() {
  platform::GameObject& o = platform::CreateObject("Notifications");
  o.Add<NotificationSchedule>();
  o.Add<NotificationReciveChecking>();
  // No creation order to keep here: the demo joins the check's callback on
  // activation, and a build wakes every component before the first start,
  // so it hears the opening notification whichever comes first.
  o.Add<Demo>();
  return o;
}

}  // namespace content
