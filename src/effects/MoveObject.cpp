// MoveObject: starts its tween. Depends on platform/tween. Main thread.
#include "effects/MoveObject.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

using platform::LoopType;
using platform::Tween;

void MoveObject::OnStart() { Tween::Move(gameObject(), finalPos, time).SetLoop(LoopType::PingPong); }
