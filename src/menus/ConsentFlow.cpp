// ATTChecker, CCPA, PrivacyPolicy: see ConsentFlow.h.
#include "menus/ConsentFlow.h"

#include "ads/AdManager.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "playerdata/Settings.h"

// Runs the start-up wait and the agreement screens, each handing over by loading the next scene.
// Agree handlers store their answer before the load, because the load ends their scene. Data-use
// consent lives in Settings and the policy's acceptance in the preference isPP, so neither implies
// the other.
void ATTChecker::OnStart() { StartRoutine("WaitForRequest", WaitForRequest(false)); }

platform::Routine ATTChecker::WaitForRequest(bool) {
  co_await platform::WaitSeconds(3);
  // The load replaces this scene, which ends this routine with it.
  if (!Settings::isCCPA_GDPR()) platform::SceneManager::LoadScene("CCPAScene");
  co_await platform::WaitSeconds(2);
  platform::SceneManager::LoadScene("HomeScreen");
}

void CCPA::OnAgreeButtonClick() {
  Settings::isCCPA_GDPR(true);
  platform::SceneManager::LoadScene(NextSceneName);
}

void PrivacyPolicy::OnStart() {
  if (auto* ads = CoustomAdsScriptsByQZ::AdManager::Instance()) ads->DestroyBanner();
}

void PrivacyPolicy::OnAgreeButtonClick() {
  platform::Prefs::SetInt("isPP", 1);
  platform::SceneManager::LoadScene("HomeScreen");
}
