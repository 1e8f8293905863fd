// LevelSelection: the screen's buttons set from the saved progress, the
// copies added as it grows, the highlight's slide and the level start.
// Depends on platform/core, platform/store, platform/tween, platform/ui,
// playerdata and ads/AdManager. Main thread.
#include "menus/LevelSelection.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "menus/LevelItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "playerdata/Haptics.h"
#include "playerdata/PlayerData.h"

using CoustomAdsScriptsByQZ::AdManager;
using platform::GameObject;
using platform::Prefs;
using platform::Transform;

namespace LevelSelection {

namespace {

/// The buttons the scene may start with before copies are added.
constexpr int kCopiesAbove = 16;

constexpr float kSlideSeconds = 0.1f;

constexpr float kRaisedNumberY = 11;

// Gives null when the button has too few children. Show and ButtonOf accept null, so a button
// lacking a part simply goes without it.
GameObject* Child(GameObject& o, int index) {
  Transform& t = o.transform();
  return index < t.childCount() ? &t.GetChild(index).gameObject() : nullptr;
}

void Show(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

platform::Button* ButtonOf(GameObject* o) { return o ? o->Get<platform::Button>() : nullptr; }

/// Re-parents a UI element while keeping its place on the canvas, so that a
/// tween of its anchored position to 0 slides it from where it was.
void ReparentInPlace(platform::RectTransform& element, Transform& parent) {
  // The centre is measured on both sides of the re-parenting; the difference is how far the
  // element jumped on the canvas.
  platform::Vec2 before = element.CanvasRect().center();
  element.transform().SetParent(&parent, false);
  platform::Vec2 after = element.CanvasRect().center();
  // The anchored position is in the parent's units, scaled by the chain above.
  platform::Vec2 scale{1, 1};
  if (auto* rt = parent.gameObject().Get<platform::RectTransform>()) scale = rt->CanvasScale();
  // Adds the jump back in the parent's units: a centre that went from 300 to 100 under a scale of
  // 2 needs (300 - 100) / 2 = 100. A zero scale adds nothing instead of dividing by zero.
  element.anchoredPosition.x += scale.x != 0 ? (before.x - after.x) / scale.x : 0;
  element.anchoredPosition.y += scale.y != 0 ? (before.y - after.y) / scale.y : 0;
}

}  // namespace

// Adds the missing buttons first, since OnStart numbers whatever buttons it finds in the tree and
// sets up each of them once.
void LevelSelection::OnActivation() {
  const int progress = PlayerData::Level();
  if (progress > kCopiesAbove && pageParent && itemPrefab && pageParent->transform().childCount() > 0) {
    Transform& first = pageParent->transform().GetChild(0);
    // Progress 17 adds 17 - 15 = 2 copies; on top of sixteen buttons the indices then run to 17,
    // so the current level has a button.
    for (int i = 0; i < progress - (kCopiesAbove - 1); ++i) platform::Instantiate(itemPrefab, &first);
  }
  haptics = &Haptics::Of(gameObject());
  if (AdManager* ads = AdManager::Instance()) {
    ads->ShowBannerAdTop();
    ads->LoadInterstitialAd();
    ads->LoadRewardedVideoAd();
  }
}

void LevelSelection::OnStart() {
  if (AdManager* ads = AdManager::Instance()) {
    try {
      ads->ShowBannerAdTop();
    } catch (const std::exception& e) {
      platform::Log::Info(e.what());  // no banner: the screen goes on
    }
  }
  const int progress = PlayerData::Level();
  if (!pageParent) return;
  // Runs on across containers without restarting: if the first holds 18 buttons, the second begins
  // at index 18. Copies in the first container therefore shift the numbers of all later ones.
  int n = 0;
  // A snapshot of each level of the tree: setting up a button moves the highlight.
  const std::vector<Transform*> containers = pageParent->transform().children();
  for (Transform* container : containers) {
    const std::vector<Transform*> buttons = container->children();
    for (Transform* button : buttons) SetUpButton(button->gameObject(), n++, progress);
  }
  // Started after the loop because SetUpButton is what fills currentButton_.
  StartRoutine(ShowCurrentLevel());
}

// Waits one frame so that the layout is settled before scrolling. If progress lies beyond the last
// button, no button became current and the view stays where it is.
platform::Routine LevelSelection::ShowCurrentLevel() {
  co_await platform::WaitFrame{};
  auto* scroll = pageParent ? pageParent->Get<platform::ScrollRect>() : nullptr;
  if (scroll && currentButton_) scroll->ScrollIntoView(*currentButton_);
}

// Compares the zero-based index n with progress, while labels show n + 1. With progress 4, buttons
// 0 to 3 are cleared, button 4 is current and reads "5", and the rest are locked. Parts are found
// by child position, so reordering the children of the template breaks this mapping.
void LevelSelection::SetUpButton(GameObject& button, int n, int progress) {
  GameObject* clearBg = Child(button, 0);
  GameObject* activeBg = Child(button, 1);
  GameObject* lockedBg = Child(button, 2);
  GameObject* number = Child(button, 3);
  GameObject* lock = Child(button, 4);
  GameObject* stars = Child(button, 5);
  Item* item = button.Get<Item>();
  platform::Text* text = number ? number->Get<platform::Text>() : nullptr;

  if (n < progress) {  // cleared
    Show(clearBg, true);
    Show(activeBg, false);
    Show(lockedBg, false);
    Show(lock, false);
    if (stars) {
      // The stored count picks a sprite, so it is held to 0..2, and a level without a record
      // counts as 0. If starsSprites is too short, the image keeps its picture.
      int s = std::clamp(Prefs::GetInt("levelStars" + std::to_string(n), 0), 0, 2);
      if (auto* image = stars->Get<platform::Image>(); image && s < static_cast<int>(starsSprites.size()))
        image->sprite = starsSprites[static_cast<size_t>(s)];
    }
    if (text) text->text = std::to_string(n + 1);
    if (platform::Button* b = ButtonOf(clearBg)) {
      // Old listeners go first, so that one press starts the level once.
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener([this, item, n] { OnLevelBtnClick(item, n); });
    }
  } else if (n == progress) {  // current
    currentButton_ = button.Get<platform::RectTransform>();
    Show(clearBg, false);
    Show(activeBg, true);
    Show(lockedBg, false);
    Show(lock, false);
    Show(stars, false);
    if (text) {
      text->text = std::to_string(progress + 1);
      text->color = platform::Color::black();
      // number needs no check of its own here: text was taken from it and is not null.
      if (auto* rt = number->Get<platform::RectTransform>())
        platform::Tween::MoveAnchoredY(*rt, kRaisedNumberY, kSlideSeconds);
    }
    if (platform::Button* b = ButtonOf(activeBg)) {
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener([this, item, progress] { OnLevelBtnClick(item, progress); });
    }
    // The highlight is a single shared object, so it is moved rather than copied. Without a
    // RectTransform there is nothing to slide and it is only re-parented.
    if (btnEffect && activeBg) {
      if (auto* rt = btnEffect->Get<platform::RectTransform>()) {
        ReparentInPlace(*rt, activeBg->transform());
        platform::Tween::MoveAnchored(*rt, {0, 0}, kSlideSeconds);
      } else {
        btnEffect->transform().SetParent(&activeBg->transform(), false);
      }
    }
  } else {  // locked: no action
    Show(clearBg, false);
    Show(activeBg, false);
    Show(lockedBg, true);
    Show(lock, true);
    Show(stars, false);
    Show(number, false);
  }
}

// index is zero-based, one less than the number on the button. It is saved before the load so that
// the next scene can read it. The Item is ignored, so a button without one still works.
void LevelSelection::OnLevelBtnClick(Item*, int index) {
  if (haptics) haptics->SuccessButton();
  if (clickLvl) clickLvl->Play();
  PlayerData::SelectedLevel(index);
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
  platform::SceneManager::LoadScene("Game");
}

void LevelSelection::BackBtnClick() {
  if (haptics) haptics->FailureButton();
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
  platform::SceneManager::LoadScene("HomeScreen");
}

}  // namespace LevelSelection
