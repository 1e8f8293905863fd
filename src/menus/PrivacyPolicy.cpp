// PrivacyPolicy: hides the banner and records the acceptance. Depends on
// ads/AdManager and platform/store. Main thread.
#include "menus/PrivacyPolicy.h"

#include "ads/AdManager.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"

void PrivacyPolicy::OnStart() {
  if (auto* ads = CoustomAdsScriptsByQZ::AdManager::Instance()) ads->DestroyBanner();
}

void PrivacyPolicy::OnAgreeButtonClick() {
  platform::Prefs::SetInt("isPP", 1);
  platform::SceneManager::LoadScene("HomeScreen");
}
