// World_internal: the scheduler's record of one routine, shared by the World
// and the awaiters in Routine.cpp. Engine code only; game code never sees it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Routine.h"

namespace platform {

class Component;

struct RoutineRecord {
  uint32_t index = 0;
  Routine::Handle handle;
  Component* owner = nullptr;
  std::string name;
  uint32_t generation = 1;
  bool live = false;
  bool running = false;
  bool cancelled = false;
  std::function<bool()> predicate;  // while waiting on WaitUntil
};

}  // namespace platform
