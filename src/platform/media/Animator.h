// Animator: plays animation clips on its object and holds the float, bool
// and trigger parameters that game code writes. The clock advances in the
// AfterEveryFrame phase (MediaSystem), only while the animator is active and
// enabled, so a disabled animator stands still and fires no clip events.
// Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

/// A call at a moment of a clip. Fires once each time playback passes `time`.
struct AnimationEvent {
  float time = 0;  ///< seconds from the clip's start, 0..length
  std::function<void()> function;
};

/// A clip: its length, whether it loops, its events, and an optional pose
/// function that content uses to move the object's parts.
struct AnimationClip {
  std::string name;
  float length = 1;  ///< seconds; a clip of length 0 never advances
  bool loop = true;
  std::vector<AnimationEvent> events;
  /// Called after each advance with the animator's object and the clip time.
  std::function<void(GameObject&, float time)> sample;
};

class Animator : public Component {
 public:
  /// Playback rate factor. 1 is normal speed.
  float speed = 1;
  /// When set, playback rate is also multiplied by this float parameter
  /// (the walk cycle runs with the character's "Speed").
  std::string speedParameter;

  // Parameters ---------------------------------------------------------------
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  /// 0 for a parameter never set.
  float GetFloat(const std::string& name) const;
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  /// A trigger stays set until a transition consumes it or ResetTrigger.
  void SetTrigger(const std::string& name) { triggers_[name] = true; }
  void ResetTrigger(const std::string& name) { triggers_[name] = false; }
  bool GetTrigger(const std::string& name) const;

  // States -----------------------------------------------------------------
  /// Adds a state playing `clip`; the first state added is the default one.
  void AddState(std::shared_ptr<AnimationClip> clip);
  /// When `trigger` is set, playback switches (from any state) to `state`
  /// from its start and the trigger is consumed. Checked in the order added.
  void AddTriggerTransition(const std::string& trigger, const std::string& state);
  /// Starts `state` from its beginning. Unknown names log a warning.
  void Play(const std::string& state);
  const std::string& currentState() const;
  /// Seconds into the current clip's pass.
  float clipTime() const { return time_; }
  /// Completed passes of the current clip since it was started.
  int passCount() const { return passes_; }

  /// Advances the clock by `seconds` × the playback rate, firing the events
  /// passed. Called by MediaSystem; tests may call it directly.
  void Advance(float seconds);

  void OnCreation() override;

 private:
  struct Transition {
    std::string trigger, state;
  };
  AnimationClip* Current() const;

  std::map<std::string, float> floats_;
  std::map<std::string, bool> bools_;
  std::map<std::string, bool> triggers_;
  std::vector<std::shared_ptr<AnimationClip>> states_;
  std::vector<Transition> transitions_;
  int current_ = -1;
  float time_ = 0;  // seconds into the current clip
  int passes_ = 0;
  bool atPassStart_ = true;  // events at time 0 are due
};

}  // namespace platform
