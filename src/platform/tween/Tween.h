// Tween: the one tween engine. Takes one property of an object (world or
// local position, one coordinate of it, local scale, a UI element's anchored
// position or one axis of it, or any float through a setter) from its value
// at the start of the first pass to a target, over a duration, along an ease,
// after an optional delay, once or looping (restart or ping-pong, a number of
// passes or endless), with per-update and completion callbacks.
//
// Owned by TweenSystem, a World service that advances every tween at frame
// step 7 (Subsystem::AfterRoutines). A tween created during a frame first
// moves at the next frame's step 7, so one started from a completion callback
// follows on without a gap and without moving twice in one frame.
// Targets are held by Ref: a tween whose target (or owner) is destroyed ends
// silently, with no further callback. Callbacks run behind World::Guarded.
// Depends on platform/core and platform/ui (RectTransform). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/tween/Ease.h"

namespace platform {

class RectTransform;

/// A tween's generational id. Reads as none (false) once the tween has ended
/// or was cancelled; ids are never reused while their tween lives.
struct TweenId {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr explicit operator bool() const { return generation != 0; }
  constexpr bool operator==(const TweenId&) const = default;
};

enum class TweenProperty {
  Position,   ///< world position (metres)
  PositionX,  ///< one coordinate of the world position, the others left to other writers
  PositionY,
  PositionZ,
  LocalPosition,  ///< position in the parent's space
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  Scale,             ///< local scale
  AnchoredPosition,  ///< RectTransform::anchoredPosition (canvas units); z unused
  AnchoredX,
  AnchoredY,
  Float,  ///< any float, written through TweenDef::setter
};

/// What happens after a pass. `Once` plays one pass; `Restart` jumps back to
/// the start value and plays again; `PingPong` plays back and forth.
enum class LoopType { Once, Restart, PingPong };

/// Creation parameters of a tween.
struct TweenDef {
  TweenProperty property = TweenProperty::Float;
  /// The object whose transform (or RectTransform, for the anchored
  /// properties) is tweened. Unused by Float.
  GameObject* target = nullptr;
  /// End value. Single-coordinate and Float tweens use x.
  Vec3 to{};
  /// Start value; when not set, the property's value at the moment the first
  /// pass begins (after the delay). A Float tween must set it.
  bool hasFrom = false;
  Vec3 from{};
  /// Seconds per pass. 0 makes each pass end at the frame it begins.
  float duration = 1;
  /// Seconds before the first pass only; loops never wait again.
  float delay = 0;
  Ease ease = Ease::Linear;
  LoopType loop = LoopType::Once;
  /// Passes to play when looping (a ping-pong's way back counts as a pass);
  /// 0 or less: endless. Ignored by Once.
  int passes = 0;
  /// Float tweens: receives the value at every update.
  std::function<void(float)> setter;
  /// After each update's value has been written (not during the delay).
  std::function<void()> onUpdate;
  /// Once, after the last pass has written its end value. Never for endless loops.
  std::function<void()> onComplete;
  /// When set, the tween ends silently once this component is destroyed
  /// (use it when the callbacks call into a component). Named in error lines.
  Component* owner = nullptr;
};

/// Chained setters on a live tween, returned by the Tween shortcuts:
/// Tween::MoveZ(obj, 10, 0.5f).SetEase(Ease::Linear).OnComplete(...).
/// Setting anything on an ended tween does nothing.
class TweenHandle {
 public:
  explicit TweenHandle(TweenId id) : id_(id) {}
  TweenId id() const { return id_; }
  operator TweenId() const { return id_; }  // NOLINT(google-explicit-constructor)

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  /// Loop kind and passes (0 or less: endless).
  TweenHandle& SetLoop(LoopType loop, int passes = 0);
  TweenHandle& SetFrom(Vec3 from);
  TweenHandle& SetFrom(float from);
  TweenHandle& OnUpdate(std::function<void()> fn);
  TweenHandle& OnComplete(std::function<void()> fn);
  TweenHandle& SetOwner(Component& owner);

 private:
  TweenId id_;
};

/// The tween service. Use the Tween shortcuts rather than this directly.
class TweenSystem final : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Tweens;
  TweenId Start(TweenDef def);
  /// A paused tween keeps its place and does not move until resumed.
  void Pause(TweenId id);
  void Resume(TweenId id);
  /// Ends the tween where it stands; no completion callback.
  void Cancel(TweenId id);
  /// Cancels every tween whose target is `object`.
  void CancelAll(const GameObject& object);
  /// True while the tween has not ended (paused counts as running).
  bool IsRunning(TweenId id) const;
  bool IsPaused(TweenId id) const;
  /// Tweens started and not yet ended.
  size_t Count() const { return live_; }

  void AfterRoutines() override;

 private:
  friend class TweenHandle;
  struct Record {
    uint32_t generation = 1;
    uint32_t slot = 0;  // its own index
    bool live = false;
    bool paused = false;
    bool begun = false;     // the delay is over and `from` is known
    bool backward = false;  // ping-pong's way back
    bool hasTarget = false;
    bool hasOwner = false;
    TweenProperty property = TweenProperty::Float;
    Ease ease = Ease::Linear;
    LoopType loop = LoopType::Once;
    int passes = 0;
    int passesDone = 0;
    float duration = 0;  // seconds per pass
    float delay = 0;     // seconds before the first pass
    double elapsed = 0;  // seconds into the delay, then into the current pass
    int64_t createdFrame = 0;
    Vec3 from{}, to{};
    bool hasFrom = false;
    Ref<GameObject> target;
    Ref<RectTransform> rect;
    Ref<Component> owner;
    bool hasUpdate = false;
    bool hasComplete = false;
  };

  // The callbacks, kept apart from the records so that stepping touches
  // little memory per tween.
  struct Callbacks {
    std::function<void(float)> setter;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };

  Record* Find(TweenId id);
  const Record* Find(TweenId id) const;
  void End(uint32_t index);
  Vec3 Read(const Record& r) const;
  void Write(Record& r, GameObject* target, RectTransform* rect, float progress);
  void Step(Record& r, double dt);  // dt: seconds of game time
  void ReleaseEnded();

  // Records live in fixed chunks, so that one stays put while its callbacks
  // start tweens; slots of tweens ended during a pass are reused only after it.
  static constexpr uint32_t kChunkBits = 10;
  static constexpr uint32_t kChunk = 1u << kChunkBits;
  Record& At(uint32_t index) { return chunks_[index >> kChunkBits][index & (kChunk - 1)]; }
  Callbacks& CallbacksOf(uint32_t index) { return callbackChunks_[index >> kChunkBits][index & (kChunk - 1)]; }
  const Record& At(uint32_t index) const { return chunks_[index >> kChunkBits][index & (kChunk - 1)]; }
  uint32_t NewSlot();
  std::vector<std::unique_ptr<Record[]>> chunks_;
  std::vector<std::unique_ptr<Callbacks[]>> callbackChunks_;
  uint32_t slotCount_ = 1;  // slot 0 unused: index 0 reads as none
  std::vector<uint32_t> free_;
  std::vector<uint32_t> ended_;
  bool advancing_ = false;
  std::vector<TweenId> order_;  // creation order; entries of ended tweens are dropped after each pass
  size_t live_ = 0;
  bool anyEnded_ = false;
};

/// The tween shortcuts, as game code writes them. Every `duration` is in
/// seconds of game time per pass.
struct Tween {
  static TweenHandle Start(TweenDef def);
  /// World position.
  static TweenHandle Move(GameObject& target, Vec3 to, float duration);
  static TweenHandle MoveX(GameObject& target, float to, float duration);
  static TweenHandle MoveY(GameObject& target, float to, float duration);
  static TweenHandle MoveZ(GameObject& target, float to, float duration);
  static TweenHandle MoveLocal(GameObject& target, Vec3 to, float duration);
  static TweenHandle MoveLocalX(GameObject& target, float to, float duration);
  static TweenHandle MoveLocalY(GameObject& target, float to, float duration);
  static TweenHandle MoveLocalZ(GameObject& target, float to, float duration);
  /// Local scale.
  static TweenHandle Scale(GameObject& target, Vec3 to, float duration);
  /// Anchored position of the target's RectTransform (canvas units).
  static TweenHandle MoveAnchored(RectTransform& target, Vec2 to, float duration);
  static TweenHandle MoveAnchoredX(RectTransform& target, float to, float duration);
  static TweenHandle MoveAnchoredY(RectTransform& target, float to, float duration);
  /// Any float: `setter` receives each value from `from` to `to`.
  static TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter);

  static void Pause(TweenId id);
  static void Resume(TweenId id);
  static void Cancel(TweenId id);
  static void CancelAll(const GameObject& object);
  static bool IsRunning(TweenId id);
};

}  // namespace platform
