// CutSceneManager, CutSceneContent: see CutScenes.h.
#include "gameplay/CutScenes.h"

#include "ads/AdManager.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "playerdata/PlayerData.h"

using CoustomAdsScriptsByQZ::AdManager;

namespace {

void Show(platform::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void CutSceneManager::OnActivation() {
  if (AdManager* ads = AdManager::Instance()) {
    ads->LoadInterstitialAd();
    ads->LoadRewardedVideoAd();
  }
}

platform::GameObject* CutSceneManager::Slide(int i) const {
  if (cutSceneNo < 0 || static_cast<size_t>(cutSceneNo) >= cutScenes.size()) return nullptr;
  const auto& slides = cutScenes[static_cast<size_t>(cutSceneNo)].slides;
  return i >= 0 && static_cast<size_t>(i) < slides.size() ? slides[static_cast<size_t>(i)].get() : nullptr;
}

void CutSceneManager::PlayCutscene(int levelNo) {
  // A number out of range leaves the current cut scene and its position as they were.
  if (levelNo < 0 || static_cast<size_t>(levelNo) >= cutScenes.size()) return;
  cutSceneNo = levelNo;
  const CutScene& scene = cutScenes[static_cast<size_t>(levelNo)];
  Show(scene.parent.get(), true);
  currentSlidesCount = scene.totalSlides;
  slideMoves = 0;
}

void CutSceneManager::MoveSlideLeft() {
  if (slideMoves == currentSlidesCount) return;  // on the closing slide
  Show(Slide(slideMoves), false);
  ++slideMoves;
  if (slideMoves == currentSlidesCount)
    Show(continueSlide.get(), true);
  else
    Show(Slide(slideMoves), true);
}

void CutSceneManager::MoveSlideRight() {
  if (slideMoves == 0) return;  // on the first slide
  // From the closing slide, at 3 of 3, this hides continueSlide; the step back to 2 then shows
  // slides[2] again.
  Show(slideMoves == currentSlidesCount ? continueSlide.get() : Slide(slideMoves), false);
  --slideMoves;
  Show(Slide(slideMoves), true);
}

void CutSceneManager::EnableGameplay() {
  Show(cutSceneObj.get(), false);
  Show(gamePlay.get(), true);
  Show(levelManagerObj.get(), true);
  Show(tileManagerObj.get(), true);
}

void CutSceneContent::OnActivation() {
  const int level = PlayerData::Level();
  // Level 4 starts at picture 0, level 7 at 5 and level 12 at 10.
  int first = level < 5 ? 0 : level < 10 ? 5 : 10;
  for (size_t i = 0; i < slids.size(); ++i) {
    // Past the end the run goes on from picture i, not from 0: with 12 pictures and 4 slots at
    // level 10, the slots get pictures 10, 11, 2 and 3.
    if (static_cast<size_t>(first) + i >= cutScene.size()) first = 0;
    const size_t picture = static_cast<size_t>(first) + i;
    // With fewer pictures than slots, i itself can pass the end; such a slot keeps the sprite it
    // had.
    if (slids[i] && picture < cutScene.size()) slids[i]->sprite = cutScene[picture];
  }
}

void CutSceneContent::NextButtonClick() {
  // The scene load doesn't depend on the ad: without an AdManager the level selection opens all
  // the same.
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
  platform::SceneManager::LoadScene("LevelSelection");
}
