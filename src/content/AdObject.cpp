// AdObject: builder of the "AdManager" object (the mediator, its network
// adapters and the ad-settings download) with its scene values. Depends on
// ads/ and Urls. Main thread, inside a scene build.
#include "content/AdObject.h"

#include "ads/AdFileDownloader.h"
#include "ads/AdManager.h"
#include "ads/LocationAdNetworkCaller.h"
#include "ads/PlacementAdNetworkCaller.h"
#include "content/Urls.h"
#include "platform/core/World.h"

namespace content {

using namespace CoustomAdsScriptsByQZ;

// The desktop build talks only to the sandbox networks, so the id names the
// game and test mode stays on.
const char* const kPlacementGameId = "blingroad-desktop";

platform::GameObject& AddAdObject() {
  platform::GameObject& o = platform::CreateObject("AdManager");
  // The mediator first: it looks its adapters up on activation, and the
  // adapters' start reads it.
  auto& manager = o.Add<AdManager>();
  manager.isTestMode = kAdsTestMode;
  manager.placementGameId = kPlacementGameId;
  manager.priority = {Sequence::LocationNetwork, Sequence::PlacementNetwork};
  manager.continuousBannerShowSceneName = {};
  manager.connectivityProbeUrl = Urls::Get("probe");
  manager.connectivityProbeOrigin = Urls::Origin("probe");
  platform::RequireCreatedBefore(manager, o.Add<LocationAdNetworkCaller>(),
                                 "the adapters' start reads what the mediator's start set up");
  platform::RequireCreatedBefore(manager, o.Add<PlacementAdNetworkCaller>(),
                                 "the adapters' start reads what the mediator's start set up");
  // The remote settings may change the network order once they arrive.
  auto& settings = o.Add<AdFileDownloader>();
  settings.settingsUrl = Urls::Get("adsettings");
  settings.settingsOrigin = Urls::Origin("adsettings");
  return o;
}

}  // namespace content
