// Tween: tween state, passes, loops and callbacks, and the TweenSystem that
// advances them at frame step 7. Depends on platform/core and platform/ui.
// Main thread.
#include "platform/tween/Tween.h"

#include "platform/core/Error.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Pass ends are compared with this tolerance so that 30 frames of 1/60 s end
// a 0.5 s pass exactly, whatever the rounding of the sum.
constexpr double kTimeTolerance = 1e-6;

// True for the properties that live on the RectTransform instead of the Transform. Start uses it
// to decide whether to look up r.rect, and Step whether to resolve it for Write; an anchored
// property left out here would reach Write with a null rect.
bool UsesRect(TweenProperty p) {
  return p == TweenProperty::AnchoredPosition || p == TweenProperty::AnchoredX || p == TweenProperty::AnchoredY;
}

TweenSystem& System() { return World::Get().Service<TweenSystem>(); }

}  // namespace

// TweenSystem ------------------------------------------------------------------

TweenId TweenSystem::Start(TweenDef def) {
  BL_ASSERT(def.property == TweenProperty::Float || def.target, "a tween of an object property needs a target");
  BL_ASSERT(def.property != TweenProperty::Float || def.setter, "a Float tween needs a setter");
  uint32_t index = NewSlot();
  Record& r = At(index);
  uint32_t generation = r.generation;
  // Everything is reset except the generation. If a reused slot went back to the default
  // generation, an id kept from an earlier tween in it could match the new one.
  r = Record{};
  r.generation = generation;
  r.live = true;
  r.slot = index;
  r.property = def.property;
  r.ease = def.ease;
  r.loop = def.loop;
  r.passes = def.passes;
  r.duration = def.duration;
  r.delay = def.delay;
  // AfterRoutines skips a tween in the frame it was created, so calls chained on the handle
  // (SetFrom, SetDelay, SetEase) take effect before the first step writes anything.
  r.createdFrame = Time::frameCount();
  r.to = def.to;
  r.from = def.from;
  r.hasFrom = def.hasFrom;
  if (def.target) {
    r.hasTarget = true;
    r.target = def.target;
    if (UsesRect(def.property)) {
      auto* rt = def.target->Get<RectTransform>();
      BL_ASSERT(rt != nullptr, "an anchored-position tween needs a RectTransform on its target");
      r.rect = rt;
    }
  }
  // The flag is kept beside the reference because an empty reference alone cannot tell "never had
  // an owner" from "the owner is gone", and only the second ends the tween. hasTarget serves the
  // same purpose.
  if (def.owner) {
    r.hasOwner = true;
    r.owner = def.owner;
  }
  // Both flags must be taken before the functions are moved out of `def` below. They let Step skip
  // the callback storage when there is nothing to call.
  r.hasUpdate = static_cast<bool>(def.onUpdate);
  r.hasComplete = static_cast<bool>(def.onComplete);
  Callbacks& cb = CallbacksOf(index);
  cb.setter = std::move(def.setter);
  cb.onUpdate = std::move(def.onUpdate);
  cb.onComplete = std::move(def.onComplete);
  ++live_;
  TweenId id{index, generation};
  order_.push_back(id);
  return id;
}

// Reuses the most recently freed slot, or extends the storage by one. Records and Callbacks grow
// in step, so one index addresses both. The vectors hold pointers to fixed chunks, so growth never
// moves a record: Step keeps its Record& across callbacks that may start more tweens.
uint32_t TweenSystem::NewSlot() {
  if (!free_.empty()) {
    uint32_t index = free_.back();
    free_.pop_back();
    return index;
  }
  if ((slotCount_ >> kChunkBits) >= chunks_.size()) {
    chunks_.push_back(std::make_unique<Record[]>(kChunk));
    callbackChunks_.push_back(std::make_unique<Callbacks[]>(kChunk));
  }
  return slotCount_++;
}

// Gate for every use of an id: null for an empty id, an index past the slots handed out, an ended
// tween, or a slot since given to another tween. Callers can therefore hold ids for as long as
// they like.
TweenSystem::Record* TweenSystem::Find(TweenId id) {
  if (!id || id.index >= slotCount_) return nullptr;
  Record& r = At(id.index);
  return r.live && r.generation == id.generation ? &r : nullptr;
}

// The cast is sound because the other overload changes nothing.
const TweenSystem::Record* TweenSystem::Find(TweenId id) const { return const_cast<TweenSystem*>(this)->Find(id); }

void TweenSystem::Pause(TweenId id) {
  if (Record* r = Find(id)) r->paused = true;
}

void TweenSystem::Resume(TweenId id) {
  if (Record* r = Find(id)) r->paused = false;
}

void TweenSystem::Cancel(TweenId id) {
  if (Find(id)) End(id.index);
}

// Matches on the target only: a tween that merely has an owner on this object keeps running. It
// scans every slot, so the cost follows the highest number of slots ever used, not the number of
// live tweens.
void TweenSystem::CancelAll(const GameObject& object) {
  for (uint32_t i = 1; i < slotCount_; ++i)
    if (At(i).live && At(i).target.get() == &object) End(i);
}

bool TweenSystem::IsRunning(TweenId id) const { return Find(id) != nullptr; }

bool TweenSystem::IsPaused(TweenId id) const {
  const Record* r = Find(id);
  return r && r->paused;
}

// Ends a tween without calling onComplete. The id stops matching at once, but the slot waits in
// ended_ and cannot be reused until ReleaseEnded. Its entry in order_ stays until the next
// AfterRoutines; being of an older generation, it finds nothing even if the slot is reused before
// then.
void TweenSystem::End(uint32_t index) {
  Record& r = At(index);
  r.live = false;
  ++r.generation;
  // When the counter wraps to 0 it moves on to 1, so a slot that has been used never carries
  // generation 0.
  if (r.generation == 0) r.generation = 1;
  --live_;
  anyEnded_ = true;
  // A tween may end from inside one of its own callbacks: keep them alive
  // until the pass is over.
  ended_.push_back(index);
  if (!advancing_) ReleaseEnded();
}

void TweenSystem::ReleaseEnded() {
  for (uint32_t index : ended_) {
    Record& r = At(index);
    if (r.live) continue;
    Callbacks& cb = CallbacksOf(index);
    cb.setter = nullptr;  // callbacks may hold captures that own resources
    cb.onUpdate = nullptr;
    cb.onComplete = nullptr;
    free_.push_back(index);
  }
  ended_.clear();
}

// Gives the start value in the layout Write expects, so the y of a PositionY tween comes back in
// x. Step calls it once, when the delay has run out, and only if no start value was set.
Vec3 TweenSystem::Read(const Record& r) const {
  switch (r.property) {
    // Single-coordinate tweens keep their value in x.
    case TweenProperty::Position:
      return r.target->transform().position();
    case TweenProperty::PositionX:
      return {r.target->transform().position().x, 0, 0};
    case TweenProperty::PositionY:
      return {r.target->transform().position().y, 0, 0};
    case TweenProperty::PositionZ:
      return {r.target->transform().position().z, 0, 0};
    case TweenProperty::LocalPosition:
      return r.target->transform().localPosition();
    case TweenProperty::LocalPositionX:
      return {r.target->transform().localPosition().x, 0, 0};
    case TweenProperty::LocalPositionY:
      return {r.target->transform().localPosition().y, 0, 0};
    case TweenProperty::LocalPositionZ:
      return {r.target->transform().localPosition().z, 0, 0};
    case TweenProperty::Scale:
      return r.target->transform().localScale();
    case TweenProperty::AnchoredPosition: {
      Vec2 p = r.rect->anchoredPosition;
      return {p.x, p.y, 0};
    }
    case TweenProperty::AnchoredX:
      return {r.rect->anchoredPosition.x, 0, 0};
    case TweenProperty::AnchoredY:
      return {r.rect->anchoredPosition.y, 0, 0};
    case TweenProperty::Float:
      // A setter cannot be asked for its current value, so a Float tween starts from the `from` it
      // was given.
      break;
  }
  return r.from;
}

void TweenSystem::Write(Record& r, GameObject* target, RectTransform* rect, float progress) {
  // A backward pass mirrors the progress before easing, so it retraces the forward curve. With
  // InQuad, a quarter of the way back gives EaseValue(0.75) = 0.5625, the value the forward pass
  // had at three quarters. The back and elastic curves leave 0..1, so v can pass `to` or `from`.
  float e = EaseValue(r.ease, r.backward ? 1 - progress : progress);
  Vec3 v = r.from + (r.to - r.from) * e;
  switch (r.property) {
    // On a root object the world position is the local one: written without
    // the walk up the parents (the common case: giants, pick-ups, effects).
    case TweenProperty::Position: {
      Transform& t = target->transform();
      if (t.parent())
        t.position(v);
      else
        t.localPosition(v);
      break;
    }
    case TweenProperty::LocalPosition:
      target->transform().localPosition(v);
      break;
    case TweenProperty::Scale:
      target->transform().localScale(v);
      break;
    case TweenProperty::PositionX:
    case TweenProperty::PositionY:
    case TweenProperty::PositionZ: {
      Transform& t = target->transform();
      const bool root = t.parent() == nullptr;
      Vec3 p = root ? t.localPosition() : t.position();
      // Relies on PositionX, PositionY and PositionZ being consecutive in the enum: PositionY
      // gives 1 and picks p.y. The other two coordinates are written back as just read, so
      // separate X and Y tweens can run on one object.
      int axis = static_cast<int>(r.property) - static_cast<int>(TweenProperty::PositionX);
      (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v.x;
      if (root)
        t.localPosition(p);
      else
        t.position(p);
      break;
    }
    case TweenProperty::LocalPositionX:
    case TweenProperty::LocalPositionY:
    case TweenProperty::LocalPositionZ: {
      Transform& t = target->transform();
      Vec3 p = t.localPosition();
      // Needs the same consecutive X, Y, Z order among the LocalPosition values.
      int axis = static_cast<int>(r.property) - static_cast<int>(TweenProperty::LocalPositionX);
      (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v.x;
      t.localPosition(p);
      break;
    }
    case TweenProperty::AnchoredPosition:
      rect->anchoredPosition = {v.x, v.y};
      break;
    case TweenProperty::AnchoredX:
      rect->anchoredPosition.x = v.x;
      break;
    case TweenProperty::AnchoredY:
      rect->anchoredPosition.y = v.x;
      break;
    case TweenProperty::Float:
      World::Get().Guarded(r.owner.get(), "tween setter", [&] { CallbacksOf(r.slot).setter(v.x); });
      break;
  }
}

// Advances one tween by a frame: checks that its objects still exist, waits out the delay, works
// out the pass and progress, writes the value, then calls onUpdate and, at the end, onComplete. It
// must run with advancing_ set, since it calls onComplete after End and needs the callbacks to
// survive that.
void TweenSystem::Step(Record& r, double dt) {
  if (r.paused) return;
  // Each Ref is resolved once per step.
  GameObject* target = r.hasTarget ? r.target.get() : nullptr;
  RectTransform* rect = r.hasTarget && UsesRect(r.property) ? r.rect.get() : nullptr;
  if ((r.hasTarget && (!target || (UsesRect(r.property) && !rect))) || (r.hasOwner && !r.owner)) {
    End(r.slot);  // silently: the target is gone
    return;
  }
  r.elapsed += dt;
  if (!r.begun) {
    if (r.elapsed < r.delay - kTimeTolerance) return;
    // Time beyond the delay counts towards the first pass: a 0.5 s delay reached at 0.51 s starts
    // 0.01 s in. The clamp is for a delay accepted slightly early by the tolerance, which would
    // leave a negative time.
    r.elapsed = std::max(0.0, r.elapsed - r.delay);
    r.begun = true;
    // Read now and not in Start, so a delayed tween leaves from wherever the object is when the
    // delay ends.
    if (!r.hasFrom) r.from = Read(r);
  }
  // Taken before the setter and onUpdate run. End raises the generation, so a difference
  // afterwards shows that one of them ended this tween.
  const uint32_t generation = r.generation;
  bool finished = false;
  float progress = 1;
  if (r.duration <= 0) {
    // No time to spread over: each frame plays one whole pass.
    ++r.passesDone;
    // Once ignores `passes`; for the other loops a count of 0 or less means no end.
    finished = r.loop == LoopType::Once || (r.passes > 0 && r.passesDone >= r.passes);
    r.elapsed = 0;
    Write(r, target, rect, progress);
    if (!finished && r.loop == LoopType::PingPong) r.backward = !r.backward;
  } else {
    const double duration = r.duration;
    // One long frame can close several passes. With a 0.5 s duration and 1.3 s elapsed, two passes
    // are counted and 0.3 s remains, so progress is 0.6; a PingPong has flipped twice and runs
    // forward again.
    for (;;) {
      if (r.elapsed < duration - kTimeTolerance) {
        progress = static_cast<float>(r.elapsed / duration);
        break;
      }
      ++r.passesDone;
      if (r.loop == LoopType::Once || (r.passes > 0 && r.passesDone >= r.passes)) {
        // Leaves progress at 1 and the direction unflipped, so the last write lands on the end of
        // the pass just played. A PingPong of 2 passes finishes backward, exactly on `from`.
        finished = true;
        break;
      }
      r.elapsed = std::max(0.0, r.elapsed - duration);
      if (r.loop == LoopType::PingPong) r.backward = !r.backward;
    }
    Write(r, target, rect, progress);
  }
  if (!r.live || r.generation != generation) return;  // the setter cancelled it
  if (r.hasUpdate) {
    World::Get().Guarded(r.owner.get(), "tween onUpdate", [&] { CallbacksOf(r.slot).onUpdate(); });
    if (!r.live || r.generation != generation) return;  // cancelled from its own update
  }
  if (!finished) return;
  // Ended before onComplete runs, so the callback already sees IsRunning as false, and a tween it
  // starts takes a different slot.
  End(r.slot);
  if (r.hasComplete) World::Get().Guarded(r.owner.get(), "tween onComplete", [&] { CallbacksOf(r.slot).onComplete(); });
}

// Steps the tweens in the order they were started, so when two drive the same property the later
// one wins. Slots ended on the way are released only after the loop.
void TweenSystem::AfterRoutines() {
  const int64_t frame = Time::frameCount();
  const double dt = Time::preciseDeltaTime();
  advancing_ = true;
  // Tweens started below (from callbacks) are appended and skipped, since
  // they were created in this frame.
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    // Looked up afresh each time, because a callback of an earlier tween may have cancelled this
    // one. Indexing is needed too: Start can reallocate order_ during the loop.
    Record* r = Find(order_[i]);
    if (!r || r->createdFrame == frame) continue;
    Step(*r, dt);
  }
  advancing_ = false;
  ReleaseEnded();
  // Also set by cancels made between passes, whose entries are still in order_. The erase keeps
  // the remaining tweens in start order.
  if (anyEnded_) {
    anyEnded_ = false;
    std::erase_if(order_, [this](TweenId id) { return Find(id) == nullptr; });
  }
}

// TweenHandle ------------------------------------------------------------------

TweenHandle& TweenHandle::SetEase(Ease ease) {
  // Like every setter of the handle, this does nothing once the tween has ended, and the chain can
  // go on.
  if (auto* r = System().Find(id_)) r->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Counts from the tween's first step, not from this call: with 0.3 s already waited, a delay of
  // 0.5 leaves 0.2 s. Once the delay is over, a change has no effect.
  if (auto* r = System().Find(id_)) r->delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetLoop(LoopType loop, int passes) {
  if (auto* r = System().Find(id_)) {
    r->loop = loop;
    // For PingPong each direction is a pass, so there and back is 2.
    r->passes = passes;
  }
  return *this;
}

TweenHandle& TweenHandle::SetFrom(Vec3 from) {
  if (auto* r = System().Find(id_)) {
    r->from = from;
    // Keeps Step from replacing this value with the object's own when the delay ends.
    r->hasFrom = true;
  }
  return *this;
}

// For the single-coordinate and Float tweens, which keep their value in x whatever the axis.
TweenHandle& TweenHandle::SetFrom(float from) { return SetFrom(Vec3{from, 0, 0}); }

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
  TweenSystem& s = System();
  if (auto* r = s.Find(id_)) {
    r->hasUpdate = static_cast<bool>(fn);
    s.CallbacksOf(id_.index).onUpdate = std::move(fn);
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  TweenSystem& s = System();
  if (auto* r = s.Find(id_)) {
    r->hasComplete = static_cast<bool>(fn);
    s.CallbacksOf(id_.index).onComplete = std::move(fn);
  }
  return *this;
}

TweenHandle& TweenHandle::SetOwner(Component& owner) {
  if (auto* r = System().Find(id_)) {
    // From now on the tween ends silently, without onComplete, when this component is gone.
    r->owner = owner;
    r->hasOwner = true;
  }
  return *this;
}

// Tween shortcuts -----------------------------------------------------------------

namespace {

// Common path of the shortcuts. Those for a single axis pass their goal in x, even for Y and Z, as
// Write expects.
TweenHandle StartOn(GameObject& target, TweenProperty property, Vec3 to, float duration) {
  TweenDef def;
  def.property = property;
  def.target = &target;
  def.to = to;
  def.duration = duration;
  return TweenHandle(System().Start(std::move(def)));
}

}  // namespace

TweenHandle Tween::Start(TweenDef def) { return TweenHandle(System().Start(std::move(def))); }
TweenHandle Tween::Move(GameObject& t, Vec3 to, float d) { return StartOn(t, TweenProperty::Position, to, d); }
TweenHandle Tween::MoveX(GameObject& t, float to, float d) {
  return StartOn(t, TweenProperty::PositionX, {to, 0, 0}, d);
}
TweenHandle Tween::MoveY(GameObject& t, float to, float d) {
  return StartOn(t, TweenProperty::PositionY, {to, 0, 0}, d);
}
TweenHandle Tween::MoveZ(GameObject& t, float to, float d) {
  return StartOn(t, TweenProperty::PositionZ, {to, 0, 0}, d);
}
TweenHandle Tween::MoveLocal(GameObject& t, Vec3 to, float d) {
  return StartOn(t, TweenProperty::LocalPosition, to, d);
}
TweenHandle Tween::MoveLocalX(GameObject& t, float to, float d) {
  return StartOn(t, TweenProperty::LocalPositionX, {to, 0, 0}, d);
}
TweenHandle Tween::MoveLocalY(GameObject& t, float to, float d) {
  return StartOn(t, TweenProperty::LocalPositionY, {to, 0, 0}, d);
}
TweenHandle Tween::MoveLocalZ(GameObject& t, float to, float d) {
  return StartOn(t, TweenProperty::LocalPositionZ, {to, 0, 0}, d);
}
TweenHandle Tween::Scale(GameObject& t, Vec3 to, float d) { return StartOn(t, TweenProperty::Scale, to, d); }
TweenHandle Tween::MoveAnchored(RectTransform& t, Vec2 to, float d) {
  // Goes through the game object, from which Start fetches the RectTransform again.
  return StartOn(t.gameObject(), TweenProperty::AnchoredPosition, {to.x, to.y, 0}, d);
}
TweenHandle Tween::MoveAnchoredX(RectTransform& t, float to, float d) {
  return StartOn(t.gameObject(), TweenProperty::AnchoredX, {to, 0, 0}, d);
}
TweenHandle Tween::MoveAnchoredY(RectTransform& t, float to, float d) {
  return StartOn(t.gameObject(), TweenProperty::AnchoredY, {to, 0, 0}, d);
}

// Has no target or owner, so nothing but its own end or a cancel stops it; a setter that captures
// an object needs SetOwner to end with it.
TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> setter) {
  TweenDef def;
  def.property = TweenProperty::Float;
  def.from = {from, 0, 0};
  def.hasFrom = true;
  def.to = {to, 0, 0};
  def.duration = duration;
  def.setter = std::move(setter);
  return TweenHandle(System().Start(std::move(def)));
}

void Tween::Pause(TweenId id) { System().Pause(id); }
void Tween::Resume(TweenId id) { System().Resume(id); }
void Tween::Cancel(TweenId id) { System().Cancel(id); }
void Tween::CancelAll(const GameObject& object) { System().CancelAll(object); }
bool Tween::IsRunning(TweenId id) {
  // Uses FindService so that the question can be answered without a TweenSystem: no system means
  // nothing is running.
  auto* s = World::Get().FindService<TweenSystem>();
  return s && s->IsRunning(id);
}

}  // namespace platform
