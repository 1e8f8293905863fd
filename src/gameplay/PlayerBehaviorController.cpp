// PlayerBehaviorController: wealth points, status, outfit and bar, the
// finish and the loss, with haptics. Main thread.
#include "gameplay/PlayerBehaviorController.h"

#include <algorithm>

#include "gameplay/CollectableItem.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayerController.h"
#include "gameplay/ScoreUpdate.h"
#include "platform/core/Format.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "playerdata/Haptics.h"

using platform::Routine;
using platform::WaitSeconds;

void PlayerBehaviorController::OnActivation() {
  pointTheshold = GameManager::WinningThreshHold;
  PlayerController::RegisterOnPressedChange(
      platform::Action<bool, float>(this, &PlayerBehaviorController::onPressChanege));
  currentPoint = GameManager::level().startMoney;
  // The score of a win is the run's money: from here on it is the points the
  // counter shows, also for a run that never picks anything up.
  GameManager::CurrentMoney = currentPoint;
  if (anim) {
    ClothsParent = anim->gameObject();
    childCount = anim->transform().childCount();
  }
  haptics = Haptics::Of(gameObject());
}

// Must name the same object and method as the registration in OnActivation, so change the two
// together.
void PlayerBehaviorController::OnDeactivation() {
  PlayerController::DeRegisterOnPressedChange(
      platform::Action<bool, float>(this, &PlayerBehaviorController::onPressChanege));
}

void PlayerBehaviorController::OnStart() { ChangeStatus(); }

void PlayerBehaviorController::onPressChanege(bool, float speed) {
  if (anim) anim->SetFloat("Speed", speedModifire * speed);
}

void PlayerBehaviorController::ChangeStatus() {
  // The counter shows the raw total while the bar's ratio is held to 0..1: 750 points of 500 read
  // as 750 beside a full bar.
  if (statusTxt) statusTxt->text = platform::Format::Grouped(currentPoint);
  // A threshold of 0 would divide by zero; such a level reads as fully rich.
  float t = pointTheshold > 0
                ? static_cast<float>(std::clamp(currentPoint, 0, pointTheshold)) / static_cast<float>(pointTheshold)
                : 1.0f;
  platform::Color colour = gradient.Evaluate(t);
  rich = t;
  SetRich(t);
  if (fill) {
    fill->color = colour;
    fill->fillAmount(t);
  }
  if (statusTxt) statusTxt->color = colour;
}

// The ratio chooses among the four lower statuses. It cannot tell the upper three apart, since it
// stops at 1, so those are chosen from the points themselves.
void PlayerBehaviorController::SetRich(float ratio) {
  // Must be read before the branches below overwrite the status, or no change would ever be
  // noticed.
  lastStatus = static_cast<int>(welthStatus);
  if (anim) anim->SetFloat("Rich", ratio);
  // If no branch below matches, both the status and the current outfit stay as they are.
  const Objects* outfit = &currentObjects;
  if (ratio < 0.25f) {
    welthStatus = ::welthStatus::Poor, outfit = &PoorOutFit;
  } else if (ratio < 0.5f) {
    welthStatus = ::welthStatus::BelowNormal, outfit = &belowNormalOutFit;
  } else if (ratio < 0.75f) {
    welthStatus = ::welthStatus::Normal, outfit = &normalOutFit;
  } else if (ratio < 1.0f) {
    welthStatus = ::welthStatus::BelewRich, outfit = &belowRichOutFit;
  }
  // With a threshold of 500, 500 to 749 points are Rich, 750 to 999 Business, and 1000 or more
  // Bling.
  if (currentPoint >= pointTheshold) {
    int h = pointTheshold / 2;
    if (currentPoint < pointTheshold + h)
      welthStatus = ::welthStatus::Rich, outfit = &richOutFit;
    else if (currentPoint < 2 * pointTheshold)
      welthStatus = ::welthStatus::Business, outfit = &busniessOutFit;
    else
      welthStatus = ::welthStatus::Bling, outfit = &billingOutFit;
  }
  // An unchanged status is published without dressing again. isFirst forces the first dressing
  // even when the starting status equals the field's default.
  if (!isFirst && static_cast<int>(welthStatus) == lastStatus) {
    GameManager::welthStatus = welthStatus;
    return;
  }
  isFirst = false;
  Dress(welthStatus, *outfit);
}

void PlayerBehaviorController::Dress(::welthStatus status, const Objects& outfit) {
  currentObjects = outfit;
  if (anim) {
    // Set on a drop in status as well as on a rise; it stays true until OffParticle clears it.
    anim->SetBool("Good", true);
    platform::Transform& parent = anim->transform();
    // Every piece goes off before the wanted ones go on. In the reverse order this loop would hide
    // the new outfit again.
    for (platform::Transform* child : parent.children()) child->gameObject().SetActive(false);
  }
  for (auto& o : mustOnObjects)
    if (o) o->SetActive(true);
  for (auto& o : outfit)
    if (o) o->SetActive(true);
  GameManager::welthStatus = status;
}

void PlayerBehaviorController::OnTriggerEntry(platform::Collider& other) {
  if (GameManager::isGameOver) return;
  platform::GameObject& o = other.gameObject();
  if (o.CompareTag("MakePoor")) {
    if (auto* item = o.Get<CollectableItem>(); item && item->parent) item->parent->SetActive(false);
    moneyLose();
  } else if (o.CompareTag("MakeRich")) {
    if (auto* item = o.Get<CollectableItem>(); item && item->parent) item->parent->SetActive(false);
    moneyCollect();
  } else if (o.CompareTag("Finish")) {
    // Home and dry: the run is won now, whatever reaches the cannon in the
    // wait, and booked now (stars, unlock, reward owed), so that a game that
    // closes or dies before the win event a second later keeps it.
    GameManager::SettleOutcome(RunOutcome::Won, RunEnd::Finish);
    if (ScoreUpdate* score = platform::FindFirst<ScoreUpdate>()) score->BookWin();
    StartRoutine(GameWin());
  }
}

void PlayerBehaviorController::moneyCollect() {
  if (anim) anim->SetTrigger("pickpocket");
  if (moneyColletPS) moneyColletPS->Play();
  currentPoint += GameManager::amountPerItem;
  GameManager::CurrentMoney = currentPoint;
  ChangeStatus();
  if (haptics) haptics->SelectionButton();
  Invoke("OffParticle", 0.5f, [this] { OffParticle(); });
}

void PlayerBehaviorController::moneyLose() {
  if (anim) anim->SetTrigger("Lose");
  if (haptics) haptics->FailureButton();
  if (moneyLosePS) moneyLosePS->Play();
  currentPoint -= GameManager::amountPerItem;
  GameManager::CurrentMoney = currentPoint;
  if (currentPoint < 0) {
    GameManager::isControllerOn = false;
    // Broke: the run is lost now, whatever reaches the enemy base in the wait.
    GameManager::SettleOutcome(RunOutcome::Lost, RunEnd::Broke);
    StartRoutine(GameOver());
  }
  ChangeStatus();
  Invoke("OffParticle", 0.5f, [this] { OffParticle(); });
}

void PlayerBehaviorController::OffParticle() {
  if (anim) anim->SetBool("Good", false);
  if (moneyColletPS) moneyColletPS->Stop();
  if (moneyLosePS) moneyLosePS->Stop();
}

Routine PlayerBehaviorController::GameOver() {
  // Set before the wait, so the five seconds until CallGameOver cannot bring a pick-up or a
  // finish.
  GameManager::isGameOver = true;
  co_await WaitSeconds(5);
  GameManager::CallGameOver();
}

Routine PlayerBehaviorController::GameWin() {
  if (haptics) haptics->SuccessButton();
  GameManager::isGameOver = true;
  // Turning the controller off makes PlayerController drop its speed to 0; the win animation and
  // callback follow a second later.
  GameManager::isControllerOn = false;
  co_await WaitSeconds(1);
  if (anim) anim->SetTrigger("Win");
  GameManager::CallOnGameWin();
}
