// CutSceneContent: the pictures for the progress and the next button.
// Depends on playerdata, ads/AdManager and platform/ui. Main thread.
#include "gameplay/CutSceneContent.h"

#include "ads/AdManager.h"
#include "platform/core/World.h"
#include "playerdata/PlayerData.h"

using CoustomAdsScriptsByQZ::AdManager;

void CutSceneContent::OnActivation() {
  const int level = PlayerData::Level();
  int first = level < 5 ? 0 : level < 10 ? 5 : 10;
  for (size_t i = 0; i < slids.size(); ++i) {
    if (static_cast<size_t>(first) + i >= cutScene.size()) first = 0;
    const size_t picture = static_cast<size_t>(first) + i;
    if (slids[i] && picture < cutScene.size()) slids[i]->sprite = cutScene[picture];
  }
}

void CutSceneContent::NextButtonClick() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
  platform::SceneManager::LoadScene("LevelSelection");
}
