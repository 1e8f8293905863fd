// A headless world whose scene holds the game's ad object, with both sandbox
// networks scripted per test.
#pragma once

#include <gtest/gtest.h>

#include "ads/AdManager.h"
#include "ads/LocationAdNetworkCaller.h"
#include "ads/PlacementAdNetworkCaller.h"
#include "content/AdObject.h"
#include "content/Urls.h"
#include "platform/services/AdNetworks.h"
#include "support/TestWorld.h"

namespace ads_test {

using CoustomAdsScriptsByQZ::AdManager;
using CoustomAdsScriptsByQZ::LocationAdNetworkCaller;
using CoustomAdsScriptsByQZ::PlacementAdNetworkCaller;
using CoustomAdsScriptsByQZ::Sequence;

/// A screen that asks for rewarded videos (the owner the handshake pays).
struct AskingScreen : platform::Component {};

struct AdWorld {
  testing_support::TestWorld tw;
  platform::ads::AdNetworkA& a = tw.world().Service<platform::ads::AdNetworkA>();
  platform::ads::AdNetworkB& b = tw.world().Service<platform::ads::AdNetworkB>();

  AdWorld() {
    content::Urls::ResetToDefaults();
    tw.world().RegisterScene("Ads", [](platform::Scene&) { content::AddAdObject(); });
    tw.world().RegisterScene("Other", [](platform::Scene&) { content::AddAdObject(); });
  }
  ~AdWorld() { content::Urls::ResetToDefaults(); }

  /// Loads the ad scene with the networks filling as asked and lets every load end.
  void Start(bool fillA, bool fillB) {
    platform::ads::ScriptFill(platform::ads::Network::A, fillA);
    platform::ads::ScriptFill(platform::ads::Network::B, fillB);
    tw.LoadScene("Ads");
    tw.StepSeconds(1.0);
  }
  AdManager& manager() { return *AdManager::Instance(); }
  /// A screen of the current scene to ask for videos; made on first use.
  AskingScreen& asker() {
    if (!asker_) asker_ = &platform::CreateObject("Screen").Add<AskingScreen>();
    return *asker_;
  }
  LocationAdNetworkCaller& location() { return *manager().Get<LocationAdNetworkCaller>(); }
  PlacementAdNetworkCaller& placement() { return *manager().Get<PlacementAdNetworkCaller>(); }

 private:
  platform::Ref<AskingScreen> asker_;
};

/// Holds every ad on screen until the test ends it.
struct HoldingPresenter : platform::ads::AdPresenter {
  std::vector<platform::ads::AdPresentation> shown;
  std::function<void(platform::ads::AdResult)> done;
  void Present(const platform::ads::AdPresentation& ad, std::function<void(platform::ads::AdResult)> d) override {
    shown.push_back(ad);
    done = std::move(d);
  }
  void End(platform::ads::AdOutcome outcome) {
    auto d = std::move(done);
    done = nullptr;
    if (d) d({outcome, false});
  }
};

}  // namespace ads_test
