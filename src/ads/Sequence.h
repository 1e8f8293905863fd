// Sequence: the two advertising networks the mediator orders. Stored as a
// 32-bit integer so a scene or the remote settings can name one by number.
// Dependencies: none.
#pragma once

#include <cstdint>

namespace CoustomAdsScriptsByQZ {

enum class Sequence : int32_t {
  LocationNetwork = 0,   ///< network A: ads cached per named location
  PlacementNetwork = 1,  ///< network B: ads by placement, with a listener
};

}  // namespace CoustomAdsScriptsByQZ
