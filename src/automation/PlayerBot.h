// PlayerBot: stand-in players for balance runs (--bot NAME). Each bot is an
// input source: once per frame it decides where a player's finger would be
// and feeds that to Input exactly as the mouse or a script does (the primary
// pointer, held at a screen x). It sees only what is on screen: the
// character, and the pick-ups inside the camera's view within its sight
// distance, as they were one reaction delay ago. Its finger moves at a capped
// speed. A level-start offer of a video it declines ("Just play"); when the
// result panel opens it presses Collect once (No thanks when a video is
// offered instead), then reports itself finished. Each a second after it
// shows, as a player reads it first.
// Main thread only.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "automation/LevelView.h"
#include "platform/core/Math.h"
#include "platform/input/InputSystem.h"

/// How a bot plays. The values are the bot's, never the game's: balance
/// work changes the level content, not these.
struct BotProfile {
  enum class Aim { None, Centre, Random, Money, Junk };
  Aim aim = Aim::None;
  /// Whether the finger is on the screen at all.
  bool holds = false;
  /// Seconds between a pick-up being on screen and the bot acting on it.
  double reactionDelay = 0.25;
  /// Fastest the finger moves, in screen widths per second.
  double fingerSpeed = 1.2;
  /// Metres ahead of the character the bot pays attention to.
  float sightDistance = 16;
  /// Random bot: seconds between two new targets (drawn from this range).
  double retargetMin = 0.4, retargetMax = 1.2;
};

/// The bots by name: "idle", "hold-centre", "random", "money", "junk".
std::optional<BotProfile> BotByName(const std::string& name);
/// The names BotByName knows, comma-separated, for messages.
std::string BotNames();

class PlayerBot final : public platform::InputSource {
 public:
  /// `seed` drives the random bot's own draws (the game's generator is left
  /// alone, so a bot does not change the track it is given).
  PlayerBot(BotProfile profile, uint64_t seed);

  void Feed() override;

  /// True once the result panel has been collected and the bot let go.
  bool finished() const { return finished_; }

  /// One thing on screen, as the bot remembers it.
  struct Seen {
    platform::Vec3 at;
    bool money = false;
  };
  struct Snapshot {
    double time = 0;  // game seconds when it was seen
    platform::Vec3 character;
    std::vector<Seen> pickups;
  };
  /// The finger's lateral target, in metres of track (-3.5 left .. 3.5
  /// right), that this bot wants from what it saw in `view`.
  static float ChooseLane(const BotProfile& profile, const Snapshot& view, float currentLane);

 private:
  static std::optional<Snapshot> SnapshotOf(const LevelView& view);
  void Steer(float wantedLane, double dt);  // dt: seconds since the last feed
  void HandleStartOffer(const LevelView& view);
  void HandleResultPanel(const LevelView& view);

  BotProfile profile_;
  std::mt19937_64 rng_;
  std::deque<Snapshot> seen_;
  float finger_ = 0.5f;  // screen fraction, 0 left .. 1 right
  float wantedLane_ = 0;
  double nextRetarget_ = 0;            // game seconds
  double lastTime_ = -1;               // game seconds of the last feed
  std::optional<double> offerSeenAt_;  // game seconds
  std::optional<double> panelSeenAt_;  // game seconds
  bool collected_ = false;
  bool finished_ = false;
};
