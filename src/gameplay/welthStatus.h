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
