// Animator: parameters, trigger transitions and the clip clock with events.
#include "platform/media/Animator.h"

#include "platform/core/Error.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/media/MediaSystem.h"

namespace platform {

// Moves one current clip through time, driven by named parameters. Advance first lets a set
// trigger switch the state through Play, then scales the step by the speed parameter, fires the
// events passed and samples the pose. Reading a parameter that was never set gives 0 or false and
// adds no entry to the maps.
float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

bool Animator::GetTrigger(const std::string& name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

void Animator::AddState(std::shared_ptr<AnimationClip> clip) {
  BL_ASSERT(clip != nullptr, "Animator::AddState needs a clip");
  states_.push_back(std::move(clip));
  // The first state becomes current without Play, relying on the initial time of 0 and a pending
  // pass start.
  if (current_ < 0) current_ = 0;
}

void Animator::AddTriggerTransition(const std::string& trigger, const std::string& state) {
  transitions_.push_back({trigger, state});
}

void Animator::Play(const std::string& state) {
  // With duplicate names the first state added wins; an unknown name leaves the current clip and
  // its time as they were.
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i]->name == state) {
      current_ = static_cast<int>(i);
      time_ = 0;
      passes_ = 0;
      atPassStart_ = true;
      return;
    }
  Log::Warning("Animator on " + gameObject().name() + ": no state named '" + state + "'");
}

const std::string& Animator::currentState() const {
  static const std::string none;
  auto* clip = Current();
  return clip ? clip->name : none;
}

AnimationClip* Animator::Current() const {
  return current_ >= 0 && current_ < static_cast<int>(states_.size()) ? states_[current_].get() : nullptr;
}

void Animator::Advance(float seconds) {
  for (auto& t : transitions_) {
    auto it = triggers_.find(t.trigger);
    if (it != triggers_.end() && it->second) {
      // Cleared before Play, so the trigger is consumed even when the state is unknown. Only one
      // transition runs per call; other set triggers wait for the next.
      it->second = false;
      Play(t.state);
      break;
    }
  }
  AnimationClip* clip = Current();
  if (!clip || clip->length <= 0) return;
  // A speedParameter that is named but never set reads 0 and holds the clip still.
  float rate = speed * (speedParameter.empty() ? 1.0f : GetFloat(speedParameter));
  float step = seconds * rate;
  if (step < 0) step = 0;  // clips do not run backwards

  // Keep the clip alive across calls: an event may replace the states.
  std::shared_ptr<AnimationClip> hold = states_[current_];
  float from = time_;
  float to = time_ + step;
  bool includeStart = atPassStart_;
  atPassStart_ = false;
  // A long frame may cover several passes; each pass fires each event once.
  for (int guard = 0; guard < 1000; ++guard) {
    float passEnd = std::min(to, clip->length);
    for (auto& e : clip->events) {
      // The start is normally excluded and the end included, so an event exactly where one frame
      // stops is not fired again by the next.
      bool due = (includeStart ? e.time >= from : e.time > from) && e.time <= passEnd;
      if (due && e.function) {
        World::Get().Guarded(this, "AnimationEvent", e.function);
        if (!isActiveAndEnabled() || Current() != clip) return;  // the event stopped or switched us
      }
    }
    if (!clip->loop) {
      // A finished clip rests at its length; later calls find no events due but still sample the
      // last pose.
      time_ = std::min(to, clip->length);
      break;
    }
    if (to < clip->length) {
      time_ = to;
      break;
    }
    // Carries the remainder into the next pass: length 1, time 0.8 and step 0.5 give 1.3, then 0.3
    // with one more pass counted.
    to -= clip->length;
    from = 0;
    includeStart = true;
    ++passes_;
    time_ = to;
    if (to <= 0) {  // landed exactly on the loop point: time 0 is due next frame
      atPassStart_ = true;
      break;
    }
  }
  if (clip->sample) World::Get().Guarded(this, "AnimationClip", [&] { clip->sample(gameObject(), time_); });
}

void Animator::OnCreation() { World::Get().Service<MediaSystem>().Register(*this); }

}  // namespace platform
