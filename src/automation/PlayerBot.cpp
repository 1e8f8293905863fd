// PlayerBot: see PlayerBot.h. Sees the level through one LevelView a frame
// (what is on screen); writes only Input's pointer and the button clicks a
// player would make. Depends on automation's LevelView, platform input and
// UI. Main thread only.
#include "automation/PlayerBot.h"

#include <algorithm>
#include <cmath>

#include "automation/LevelView.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"
#include "platform/ui/UiSystem.h"

using platform::Input;
using platform::Vec3;

namespace {

// The finger's x across the screen maps to ±3.5 m of track, as the
// controller's steering reads it.
constexpr float kLaneHalfRange = 3.5f;
// A pick-up is taken when the character passes within about this many metres
// of it sideways (the character's body and the pick-up's volume).
constexpr float kReach = 0.95f;
// A player reads the panel before pressing, and the run ends a moment after.
constexpr double kReadPanel = 1.0;
constexpr double kAfterCollect = 0.5;

float FingerOf(float lane) { return std::clamp(lane / (2 * kLaneHalfRange) + 0.5f, 0.0f, 1.0f); }

}  // namespace

std::optional<BotProfile> BotByName(const std::string& name) {
  BotProfile p;
  if (name == "idle") return p;
  p.holds = true;
  if (name == "hold-centre") {
    p.aim = BotProfile::Aim::Centre;
  } else if (name == "random") {
    p.aim = BotProfile::Aim::Random;
  } else if (name == "money") {
    p.aim = BotProfile::Aim::Money;
  } else if (name == "junk") {
    p.aim = BotProfile::Aim::Junk;
  } else {
    return std::nullopt;
  }
  return p;
}

std::string BotNames() { return "idle, hold-centre, random, money, junk"; }

PlayerBot::PlayerBot(BotProfile profile, uint64_t seed) : profile_(profile), rng_(seed ^ 0x9e3779b97f4a7c15ull) {}

std::optional<PlayerBot::Snapshot> PlayerBot::SnapshotOf(const LevelView& view) {
  if (!view.hasCharacter) return std::nullopt;
  Snapshot s;
  s.time = view.time;
  s.character = view.character;
  for (const LevelView::Pickup& p : view.pickups) s.pickups.push_back({p.at, p.money});
  return s;
}

float PlayerBot::ChooseLane(const BotProfile& profile, const Snapshot& view, float currentLane) {
  const bool wantMoney = profile.aim == BotProfile::Aim::Money;
  // A lane's worth: what the character would run into there, the nearest
  // counting most; a small cost for moving the finger at all.
  auto worth = [&](float lane) {
    float sum = 0;
    for (const Seen& p : view.pickups) {
      float ahead = p.at.z - view.character.z;
      if (ahead < 0.2f) continue;
      float side = std::abs(p.at.x - lane);
      float hit = side < kReach ? 1.0f : std::max(0.0f, 1.0f - (side - kReach) / 0.7f);
      if (hit <= 0) continue;
      float weight = (p.money == wantMoney) ? 1.0f : -1.5f;
      sum += weight * hit / (1.0f + ahead / 3.0f);
    }
    return sum - 0.02f * std::abs(lane - currentLane);
  };
  float best = currentLane, bestWorth = worth(currentLane);
  for (float lane = -kLaneHalfRange; lane <= kLaneHalfRange + 1e-3f; lane += 0.1f) {
    float w = worth(lane);
    if (w > bestWorth + 1e-4f) best = lane, bestWorth = w;
  }
  return best;
}

void PlayerBot::Steer(float wantedLane, double dt) {
  float want = FingerOf(wantedLane);
  float step = static_cast<float>(profile_.fingerSpeed * dt);
  finger_ += std::clamp(want - finger_, -step, step);
}

void PlayerBot::HandleResultPanel(const LevelView& view) {
  if (!view.resultShown) return;
  const double now = view.time;
  if (!panelSeenAt_) panelSeenAt_ = now;
  if (!collected_ && now >= *panelSeenAt_ + kReadPanel) {
    collected_ =
        platform::UiSystem::ClickButtonAtPath(view.collectShown ? level_paths::kCollect : level_paths::kNoThanks);
    if (collected_) panelSeenAt_ = now;
  }
  if (collected_ && now >= *panelSeenAt_ + kAfterCollect) finished_ = true;
}

void PlayerBot::HandleStartOffer(const LevelView& view) {
  if (!view.startOfferShown) {
    offerSeenAt_.reset();
    return;
  }
  const double now = view.time;
  if (!offerSeenAt_) offerSeenAt_ = now;
  // The run waits on the offer; a bot plays on without the head start, which is no part of its play.
  if (now >= *offerSeenAt_ + kReadPanel) platform::UiSystem::ClickButtonAtPath(level_paths::kJustPlay);
}

void PlayerBot::Feed() {
  const double now = platform::Time::preciseTime();
  const double dt = lastTime_ < 0 ? 0 : now - lastTime_;
  lastTime_ = now;
  if (!platform::World::Exists()) return;
  // The one look of this frame: what the player would see before acting on it.
  const LevelView screen = LookAtLevel(profile_.holds ? profile_.sightDistance : 0);
  HandleStartOffer(screen);
  HandleResultPanel(screen);
  if (!profile_.holds) return;

  if (auto s = SnapshotOf(screen)) seen_.push_back(std::move(*s));
  // What the bot acts on: the newest look that is at least one reaction old.
  const Snapshot* view = nullptr;
  while (seen_.size() > 1 && seen_[1].time <= now - profile_.reactionDelay) seen_.pop_front();
  if (!seen_.empty() && seen_.front().time <= now - profile_.reactionDelay) view = &seen_.front();

  switch (profile_.aim) {
    case BotProfile::Aim::None:
    case BotProfile::Aim::Centre:
      wantedLane_ = 0;
      break;
    case BotProfile::Aim::Random:
      if (now >= nextRetarget_) {
        std::uniform_real_distribution<double> lane(-kLaneHalfRange, kLaneHalfRange);
        std::uniform_real_distribution<double> wait(profile_.retargetMin, profile_.retargetMax);
        wantedLane_ = static_cast<float>(lane(rng_));
        nextRetarget_ = now + wait(rng_);
      }
      break;
    case BotProfile::Aim::Money:
    case BotProfile::Aim::Junk:
      if (view) wantedLane_ = ChooseLane(profile_, *view, wantedLane_);
      break;
  }
  Steer(wantedLane_, dt);
  platform::InputFeed::SetPointer(true, finger_ * static_cast<float>(Input::screenWidth()),
                                  0.5f * static_cast<float>(Input::screenHeight()));
}
