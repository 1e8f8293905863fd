// NotificationObject: the persistent notification object every scene starts
// with: the scheduler, the start-up check (a singleton) and the coin
// reminders on one root object named "Notifications". Like the ad object it
// is in every scene, so whichever scene the game starts in checks the
// notification that opened it; the singleton rule keeps the first copy.
#pragma once

#include "platform/core/GameObject.h"

namespace content {

/// Adds the notification object to the scene being built and returns it.
platform::GameObject& AddNotificationObject();

}  // namespace content
