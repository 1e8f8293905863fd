// AnimationCurve: a float over time made of keyframes with tangents, each
// segment a cubic Hermite spline. Used for easing curves (the prize wheel).
// A value type; no dependencies.
#pragma once

#include <vector>

namespace platform {

struct Keyframe {
  float time = 0;  // on the curve's own axis (seconds where it is a clip's)
  float value = 0;
  float inTangent = 0;   ///< slope (value per second) arriving at this key
  float outTangent = 0;  ///< slope leaving this key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys are sorted by time; two keys at one time keep their given order.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// An S-curve from (t0, v0) to (t1, v1) with flat ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  void AddKey(Keyframe key);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

  /// The value at `time`: 0 without keys; the first or last key's value
  /// outside the keys; the Hermite segment between two neighbouring keys.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace platform
