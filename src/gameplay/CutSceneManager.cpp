// CutSceneManager: the slide moves of one cut scene and the hand-over to the
// level's objects. Depends on platform/core and ads/AdManager. Main thread.
#include "gameplay/CutSceneManager.h"

#include "ads/AdManager.h"
#include "platform/core/GameObject.h"

using CoustomAdsScriptsByQZ::AdManager;

namespace {

// A reference left empty in the scene is skipped, so paging goes on without that object.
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
  // Null for a cut scene or slide index out of range; Show then does nothing, so callers need no
  // check of their own.
  if (cutSceneNo < 0 || static_cast<size_t>(cutSceneNo) >= cutScenes.size()) return nullptr;
  const auto& slides = cutScenes[static_cast<size_t>(cutSceneNo)].slides;
  return i >= 0 && static_cast<size_t>(i) < slides.size() ? slides[static_cast<size_t>(i)].get() : nullptr;
}

void CutSceneManager::PlayCutscene(int levelNo) {
  if (levelNo < 0 || static_cast<size_t>(levelNo) >= cutScenes.size()) return;
  cutSceneNo = levelNo;
  const CutScene& scene = cutScenes[static_cast<size_t>(levelNo)];
  Show(scene.parent.get(), true);
  // Paging counts by totalSlides, not by slides.size(); slides[0] isn't switched on here, so it
  // has to be active under the parent already.
  currentSlidesCount = scene.totalSlides;
  slideMoves = 0;
}

void CutSceneManager::MoveSlideLeft() {
  if (slideMoves == currentSlidesCount) return;  // on the closing slide
  Show(Slide(slideMoves), false);
  // With 3 slides, calls take slideMoves from 0 to 1 to 2, showing slides[1] and slides[2]; the
  // third call makes it 3 and shows continueSlide.
  ++slideMoves;
  if (slideMoves == currentSlidesCount)
    Show(continueSlide.get(), true);
  else
    Show(Slide(slideMoves), true);
}

void CutSceneManager::MoveSlideRight() {
  if (slideMoves == 0) return;  // on the first slide
  // Hides by the old position, so this has to come before the decrement.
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
