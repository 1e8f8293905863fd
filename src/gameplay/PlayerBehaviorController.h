// PlayerBehaviorController: the character's wealth in a level. Pick-ups move
// its points; the points give its status (Poor .. Bling), its outfit, the
// status bar and counter; the finish wins and falling below zero loses.
#pragma once

#include <vector>

#include "gameplay/welthStatus.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/media/Animator.h"
#include "platform/media/Gradient.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Haptics;

class PlayerBehaviorController : public platform::Component {
 public:
  using Objects = std::vector<platform::Ref<platform::GameObject>>;

  /// The character's animator; its object's children are the wearable pieces.
  platform::Ref<platform::Animator> anim;
  /// Forward step length (metres) to the animator's "Speed".
  float speedModifire = 0.5f;
  platform::Ref<platform::ParticleSystem> moneyColletPS;
  platform::Ref<platform::ParticleSystem> moneyLosePS;
  platform::Gradient gradient;
  platform::Ref<platform::Image> fill;
  platform::Ref<platform::Text> statusTxt;
  Objects PoorOutFit, belowNormalOutFit, normalOutFit, belowRichOutFit, richOutFit, busniessOutFit, billingOutFit;
  Objects mustOnObjects;

  // Run state, not set in the scene.
  float rich = 0.1f;
  ::welthStatus welthStatus = ::welthStatus::Rich;  // the field shares the enum's name
  int pointTheshold = 0;
  int currentPoint = 0;
  Objects currentObjects;
  int childCount = 0;
  platform::Ref<platform::GameObject> ClothsParent;
  bool isFirst = true;
  int lastStatus = 4;

  void ChangeStatus();
  void SetRich(float rich);
  void moneyCollect();
  void moneyLose();
  void OffParticle();
  void onPressChanege(bool isPressed, float speed);

  void OnActivation() override;
  void OnDeactivation() override;
  void OnStart() override;
  void OnTriggerEntry(platform::Collider& other) override;

  platform::Routine GameOver();
  platform::Routine GameWin();

 private:
  void Dress(::welthStatus status, const Objects& outfit);
  platform::Ref<Haptics> haptics;
};
