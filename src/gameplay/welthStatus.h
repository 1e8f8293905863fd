// welthStatus: the character's wealth, from rags to bling.
#pragma once

#include <cstdint>

enum class welthStatus : int32_t {
  Poor = 0,
  BelowNormal = 1,
  Normal = 2,
  BelewRich = 3,
  Rich = 4,
  Business = 5,
  Bling = 6,
};

/// Stars a level won in this status earns: 2 in business clothes or better,
/// 1 from normal to rich, 0 below.
constexpr int LevelStars(welthStatus status) {
  switch (status) {
    case welthStatus::Business:
    case welthStatus::Bling:
      return 2;
    case welthStatus::Normal:
    case welthStatus::BelewRich:
    case welthStatus::Rich:
      return 1;
    case welthStatus::Poor:
    case welthStatus::BelowNormal:
      return 0;
  }
  return 0;
}
