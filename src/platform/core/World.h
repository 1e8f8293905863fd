// World: the engine's one simulation. Owns every GameObject, the scene
// registry, the frame loop and the routine and delayed-call scheduler.
//
// The frame, in order:
//   1 input sampled (services' BeginFrame); deltaTime capped; time advanced
//   2 a requested scene load takes effect (the last request wins)
//   3 start phase: pending OnStart hooks
//   4 fixed steps while time is owed (services' FixedStep)
//   5 EveryFrame; then services' AfterEveryFrame (navigation, animators)
//   6 services' BeforeRoutines (network); due routines and delayed calls
//   7 services' AfterRoutines (tweens)
//   8 LateEveryFrame
//   9 destroyed objects freed; services' EndFrame (render)
//
// Within a step, services run in the order of their FrameSlot below, never in
// the order they happened to be created. Hooks of one phase run in
// component-creation order; content whose correctness rests on that order
// says so with RequireCreatedBefore (Component.h), which stops the build of a
// scene that breaks it. Objects are built in two steps: while a builder runs,
// components and flags are only recorded; when it returns every component is
// woken in creation order.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace platform {

/// Where a service runs within each step of the frame: services run in this
/// order, whatever order they were created in. Each service type declares its
/// slot as `static constexpr FrameSlot kFrameSlot`; two service types never
/// share one. The order within a step is what the comments say it serves.
enum class FrameSlot : uint8_t {
  // Step 1: the input is latched first, so the UI routes this frame's pointer.
  Input,
  Ui,
  // Step 4.
  Physics,
  // Step 5, after EveryFrame: agents move, then animators sample their clips.
  Navigation,
  Animation,
  // Step 6, before the routines that await what these complete.
  Notifications,
  Network,
  AdNetworkA,
  AdNetworkB,
  Review,
  // Step 7.
  Tweens,
  // Step 9, after destroyed objects are freed.
  Device,
  Audio,
  // Saves that wait for another program's lock on the store, retried once
  // the frame's own saves are made.
  WaitingSaves,
  // Registries and caches without a step of their own.
  Renderables,
  Assets,
  DrawSources,
  UiPainter,
  // The run report: reads the level's objects once the frame's work is done.
  RunReport,
  // Sees every step after the engine's services (tests and tools).
  Observer,
  // State that lives with the World and takes no step of the frame (the
  // game's run state and its events). Any number of service types may share
  // this slot, and none of them may override a step (asserted).
  State,
};

/// An engine module that takes part in the frame (physics, tweens, network,
/// the renderer). Created on first use with World::Service<T>(); runs at its
/// declared FrameSlot.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void BeginFrame() {}
  virtual void FixedStep() {}
  virtual void AfterEveryFrame() {}
  virtual void BeforeRoutines() {}
  virtual void AfterRoutines() {}
  virtual void EndFrame() {}
  /// A component is about to be freed; drop raw pointers to it.
  virtual void OnComponentDestroyed(Component&) {}
  /// A scene has been built and woken.
  virtual void OnSceneLoaded(Scene&) {}
};

struct RoutineRecord;  // World_internal.h

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The World now stepping: the one a Session (or a CurrentWorld scope) made
  /// current, else the latest made that still exists. Several may exist in one
  /// process (each with its own objects, services, clock and generator); the
  /// static facades (Time, Random, Input, the game's run state) reach this one.
  static World& Get();
  static bool Exists();
  /// Makes `world` the current World until another is made current or it
  /// ends (then the latest made that still exists is). For the Session and
  /// CurrentWorld.
  static void MakeCurrent(World& world);

  /// This World's frame clock (Time reads the current World's).
  const FrameClock& clock() const { return clock_; }
  /// This World's generator (Random draws from the current World's).
  std::mt19937_64& random() { return random_; }

  // Objects ------------------------------------------------------------------
  /// A new object under `parent` (a root of the active scene when null).
  GameObject& CreateObject(const std::string& name, Transform* parent = nullptr);
  /// Builds a copy of `prefab` at a world position and rotation, then wakes it.
  GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  /// Deactivation hooks, then OnDestruction; Refs read as none at once and
  /// memory is freed at the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  /// Keeps a root object (and its subtree) across scene loads.
  void DontDestroyOnLoad(GameObject& object);
  bool IsPersistent(const GameObject& object) const;

  /// Runs `build` as a build: Adds and SetActive are recorded and every new
  /// component is woken when it returns. Nested builds wake at the outermost.
  void Build(const std::function<void()>& build);
  bool building() const { return buildDepth_ > 0; }
  /// True while the World ends (the game is closing): the deactivation and
  /// destruction hooks that run then can tell the game's end from a scene
  /// being left.
  bool closing() const { return closing_; }

  /// The first active component of type T: the active scene's objects in
  /// creation order first, then the persistent ones.
  template <class T>
  T* FindFirst() const;
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const;
  /// The object at a '/'-separated path of names from a root of the active
  /// scene (then of the persistent objects), or nullptr.
  GameObject* FindByPath(const std::string& path) const;
  /// Root objects: the active scene's, then the persistent ones.
  std::vector<GameObject*> Roots() const;

  // Scenes -------------------------------------------------------------------
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  std::vector<std::string> SceneNames() const;
  /// Takes effect at step 2 of the next frame. Unknown name: error line, no load.
  void LoadScene(const std::string& name);
  std::shared_ptr<SceneLoadOperation> LoadSceneInBackground(const std::string& name);
  /// Loads a scene right now, for start-up and tests. Only between frames:
  /// game code asks with LoadScene, which takes effect at the next frame.
  bool LoadSceneNow(const std::string& name);
  Scene* activeScene() const { return activeScene_.get(); }

  // Frame ----------------------------------------------------------------------
  /// Runs one frame of `deltaSeconds` (capped at Time::maximumDeltaTime).
  void Frame(double deltaSeconds);

  // Services -------------------------------------------------------------------
  template <class T>
  T& Service();
  template <class T>
  T* FindService() const;
  /// Installs a service made elsewhere (the app's backend choice).
  template <class T>
  T& ProvideService(std::unique_ptr<T> service);

  // Hook calls with the catch at the boundary --------------------------------
  /// Runs `fn`; an escaping exception is logged as "<Type>.<what>: <message>".
  template <class F>
  void Guarded(const Component* c, const char* what, F&& fn);

  size_t objectCount() const { return objects_.size(); }
  /// Routines started and not yet ended.
  size_t liveRoutineCount() const { return liveRoutines_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Time;  // its two settings write clock_
  friend class CurrentWorld;
  friend struct WaitFrame;
  friend struct WaitSeconds;
  friend struct WaitUntil;

  // Routines and delayed calls: reached through Component and the awaiters.
  RoutineHandle StartRoutine(Component& owner, const std::string& name, Routine routine);
  void StopRoutine(RoutineHandle handle);
  bool IsRunning(RoutineHandle handle) const;
  void ScheduleFrame(RoutineRecord& r);
  void ScheduleSeconds(RoutineRecord& r, double seconds);
  void SchedulePoll(RoutineRecord& r, std::function<bool()> predicate);
  uint64_t AddInvoke(Component& owner, const std::string& name, double seconds, std::function<void()> fn);
  void CancelInvoke(uint64_t id);
  const std::string* InvokeName(uint64_t id) const;

  struct TimerEntry {
    double due;
    uint64_t seq;
    bool isInvoke;
    uint64_t id;            // invoke id
    RoutineHandle routine;  // routine to resume
    bool operator>(const TimerEntry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  struct InvokeEntry {
    Ref<Component> owner;
    std::string name;
    std::function<void()> fn;
  };
  struct FrameWait {
    RoutineHandle routine;
    int64_t frameIssued;
  };

  void RegisterComponent(Component& c, bool everyFrame, bool lateEveryFrame);
  void OnActiveChanged(GameObject& object);
  void OnEnabledChanged(Component& c);
  void RunInvoke(uint64_t id);
  void Wake(std::vector<Component*>& woken);
  void WakeBuilt();
  void RefreshActive(GameObject& object, bool parentActive);
  void SetComponentActive(Component& c, bool active);
  void QueueStart(Component& c);
  void EndRoutinesOf(Component& c);
  void DropInvokesOf(Component& c);
  void ProcessSceneLoads();
  void SwitchScene(const std::string& name);
  void RunStarts();
  void RunRoutinesAndInvokes();
  void Resume(RoutineHandle h);
  RoutineRecord* Record(RoutineHandle h);
  const RoutineRecord* Record(RoutineHandle h) const;
  void FinishRoutine(RoutineRecord& r);
  void FreeDestroyed();
  void LogHookError(const Component* c, const char* what, const char* message);

  FrameClock clock_;
  std::mt19937_64 random_{0x5eedu};

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
  std::vector<Component*> components_;                // creation order
  std::vector<Component*> everyFrame_;
  std::vector<Component*> lateEveryFrame_;
  std::vector<Component*> startQueue_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  bool anyDestroyed_ = false;
  uint64_t nextCreationOrder_ = 0;

  int buildDepth_ = 0;
  std::vector<Component*> buildList_;
  std::vector<Ref<GameObject>> buildDirty_;  // existing objects whose state changed during a build

  std::map<std::string, SceneBuilder> scenes_;
  std::unique_ptr<Scene> activeScene_;
  Scene persistentScene_{"DontDestroyOnLoad", 0};
  std::vector<std::unique_ptr<Scene>> retiredScenes_;
  int nextSceneId_ = 1;
  std::string pendingLoad_;
  std::vector<std::shared_ptr<SceneLoadOperation>> backgroundLoads_;

  double fixedAccumulator_ = 0;
  bool inFrame_ = false;  // Frame() is running
  bool closing_ = false;  // the destructor is ending every object

  // Records are boxed so that a promise's pointer to its record stays valid.
  std::vector<std::unique_ptr<RoutineRecord>> routines_;  // slot 0 unused
  std::vector<uint32_t> freeRoutines_;
  size_t liveRoutines_ = 0;
  std::priority_queue<TimerEntry, std::vector<TimerEntry>, std::greater<>> timers_;
  std::vector<FrameWait> frameWaits_;
  std::vector<RoutineHandle> polls_;
  uint64_t timerSeq_ = 0;
  uint64_t nextInvokeId_ = 1;
  std::unordered_map<uint64_t, InvokeEntry> invokes_;

  // The service steps of the frame, in frame order.
  enum Step : uint8_t { kBegin, kFixed, kAfterEveryFrame, kBeforeRoutines, kAfterRoutines, kEnd, kStepCount };
  struct ServiceEntry {
    std::type_index type;
    FrameSlot slot;
    uint8_t steps;  // bit per Step the service overrides
    std::unique_ptr<Subsystem> service;
  };
  /// The services that take part in one step, sorted by slot.
  struct StepList {
    std::vector<std::pair<FrameSlot, Subsystem*>> services;
    size_t* cursor = nullptr;  // the running pass's index, while one runs
  };
  /// Sorted by slot.
  std::vector<ServiceEntry> services_;
  std::vector<Subsystem*> serviceByIndex_;  // by detail::ServiceIndex<T>(); null where not looked up yet
  std::array<StepList, kStepCount> steps_;
  uint8_t liveSteps_ = 0;  // bit per Step whose list holds a service: one test per empty step

  template <class T>
  static constexpr uint8_t StepsOf() {
    using Hook = void (Subsystem::*)();
    uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::BeginFrame), Hook>) m |= 1u << kBegin;
    if constexpr (!std::is_same_v<decltype(&T::FixedStep), Hook>) m |= 1u << kFixed;
    if constexpr (!std::is_same_v<decltype(&T::AfterEveryFrame), Hook>) m |= 1u << kAfterEveryFrame;
    if constexpr (!std::is_same_v<decltype(&T::BeforeRoutines), Hook>) m |= 1u << kBeforeRoutines;
    if constexpr (!std::is_same_v<decltype(&T::AfterRoutines), Hook>) m |= 1u << kAfterRoutines;
    if constexpr (!std::is_same_v<decltype(&T::EndFrame), Hook>) m |= 1u << kEnd;
    return m;
  }
  void InsertService(std::type_index type, FrameSlot slot, uint8_t steps, std::unique_ptr<Subsystem> service);
  /// Runs one step over its services in slot order; a service created
  /// meanwhile in a later slot takes part in the same pass.
  void RunStep(Step step, void (Subsystem::*hook)()) {
    if (!(liveSteps_ & (1u << step))) return;
    StepList& list = steps_[step];
    size_t i = 0;
    size_t* outer = std::exchange(list.cursor, &i);
    for (; i < list.services.size(); ++i) (list.services[i].second->*hook)();
    list.cursor = outer;
  }
};

/// Makes `world` the current World for this scope's life and puts back the
/// one that was current before (when it still exists). A Session steps its
/// World inside one; tests use one to look into a World between frames.
class CurrentWorld {
 public:
  explicit CurrentWorld(World& world);
  ~CurrentWorld();
  CurrentWorld(const CurrentWorld&) = delete;
  CurrentWorld& operator=(const CurrentWorld&) = delete;

 private:
  World* previous_;
};

// Free forms, as the game code writes them ---------------------------------
inline GameObject& CreateObject(const std::string& name, Transform* parent = nullptr) {
  return World::Get().CreateObject(name, parent);
}
inline GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent = nullptr) {
  return World::Get().Instantiate(prefab, position, rotation, parent);
}
/// A copy of `prefab` as its factory placed it, under `parent` (a root when null).
inline GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
  return World::Get().Instantiate(prefab, parent);
}
inline void Destroy(GameObject& object) { World::Get().Destroy(object); }
inline void DontDestroyOnLoad(GameObject& object) { World::Get().DontDestroyOnLoad(object); }
template <class T>
T* FindFirst() {
  return World::Get().FindFirst<T>();
}

/// Scene loads by name, as the screens call them.
struct SceneManager {
  static void LoadScene(const std::string& name) { World::Get().LoadScene(name); }
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name) {
    return World::Get().LoadSceneInBackground(name);
  }
  static std::string ActiveSceneName() {
    auto* s = World::Get().activeScene();
    return s ? s->name() : std::string();
  }
};

// ---------------------------------------------------------------------------

template <class T>
T* World::FindFirst() const {
  for (int pass = 0; pass < 2; ++pass) {
    for (Component* c : components_) {
      if (c->destroyed_ || !c->activeAndEnabled_) continue;
      bool persistent = IsPersistent(c->gameObject());
      if (persistent != (pass == 1)) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindAll(bool includeInactive) const {
  std::vector<T*> out;
  for (Component* c : components_) {
    if (c->destroyed_ || (!includeInactive && !c->activeAndEnabled_)) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

namespace detail {
/// A small number per service type, for World::Service's direct lookup. The
/// counter names types; it holds no World's state.
inline size_t NextServiceIndex() {
  static size_t next = 0;
  return next++;
}
template <class T>
size_t ServiceIndex() {
  static const size_t index = NextServiceIndex();
  return index;
}
}  // namespace detail

template <class T>
T& World::Service() {
  // Run state is read many times a frame: one index, no search.
  const size_t index = detail::ServiceIndex<T>();
  if (index < serviceByIndex_.size() && serviceByIndex_[index]) return *static_cast<T*>(serviceByIndex_[index]);
  T* s = FindService<T>();
  if (!s) s = &ProvideService(std::make_unique<T>());
  if (index >= serviceByIndex_.size()) serviceByIndex_.resize(index + 1, nullptr);
  serviceByIndex_[index] = s;
  return *s;
}

template <class T>
T* World::FindService() const {
  for (auto& e : services_)
    if (e.type == std::type_index(typeid(T))) return static_cast<T*>(e.service.get());
  return nullptr;
}

template <class T>
T& World::ProvideService(std::unique_ptr<T> service) {
  static_assert(
      requires { T::kFrameSlot; }, "a service declares its place in the frame: static constexpr FrameSlot kFrameSlot");
  static_assert(T::kFrameSlot != FrameSlot::State || StepsOf<T>() == 0,
                "a State service takes no step of the frame: give it a slot of its own");
  T* raw = service.get();
  InsertService(std::type_index(typeid(T)), T::kFrameSlot, StepsOf<T>(), std::move(service));
  if (const size_t index = detail::ServiceIndex<T>(); index < serviceByIndex_.size()) serviceByIndex_[index] = raw;
  return *raw;
}

template <class F>
void World::Guarded(const Component* c, const char* what, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogHookError(c, what, e.what());
  } catch (...) {
    LogHookError(c, what, "unknown exception");
  }
}

}  // namespace platform
