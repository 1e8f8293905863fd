// World: objects and their two-step build, activity and destruction, scenes
// and their loads, the frame in its written order, and the routine and
// delayed-call scheduler. Depends on platform/core only. Main thread.
#include "platform/core/World.h"

#include <algorithm>
#include <exception>

#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/core/World_internal.h"

namespace platform {
namespace {
// The engine's one record of which Worlds exist (in the order they were
// made) and which one is stepping; the Worlds own everything else.
World* current = nullptr;
// A function-local static is built on first use, so a World constructed during static
// initialisation still finds the list ready.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}
// Lets sums of rounded frame times count as having reached their mark: it is allowed for in the
// fixed-step loop and subtracted from the due time of timers.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void World::MakeCurrent(World& world) { current = &world; }

CurrentWorld::CurrentWorld(World& world) : previous_(current) { current = &world; }

CurrentWorld::~CurrentWorld() {
  auto& live = LiveWorlds();
  // The previous World may have ended inside this scope, so its pointer is only compared with the
  // living ones. If it is gone, the most recently made living World takes over, or none.
  current = std::find(live.begin(), live.end(), previous_) != live.end() ? previous_
            : live.empty()                                               ? nullptr
                                                                         : live.back();
}

World::World() {
  LiveWorlds().push_back(this);
  current = this;
  // Slot 0 is filled here and never enters the free list, so StartRoutine hands out indexes from 1
  // upward.
  routines_.push_back(std::make_unique<RoutineRecord>());
  activeScene_ = std::make_unique<Scene>("", nextSceneId_++);
}

World::~World() {
  closing_ = true;
  // The last hooks of this World's objects reach this World's services and
  // run state, whichever World was stepping.
  CurrentWorld ending(*this);
  // Shutting down ends every object the way a scene unload does, so that
  // components leave the static events they joined (their deactivation and
  // destruction hooks run while the services still exist).
  for (int pass = 0; pass < 16; ++pass) {
    // Roots are gathered anew in each pass because teardown hooks can create objects. The raw
    // pointers hold during the pass, since Destroy only marks objects and leaves the memory to
    // objects_.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
      if (!o->destroyed_ && !o->transform_.parent()) roots.push_back(o.get());
    if (roots.empty()) break;
    for (GameObject* o : roots)
      if (o->alive()) Destroy(*o);
  }
  // Coroutine frames next: their locals may cancel requests of services.
  for (auto& r : routines_)
    if (r->live) {
      r->handle.destroy();
      r->live = false;
    }
  // Objects are freed while the services still exist. The step lists hold raw pointers to
  // services, so they are emptied before services_ releases them.
  objects_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  for (auto& list : steps_) list.services.clear();
  liveSteps_ = 0;
  serviceByIndex_.clear();
  services_.clear();
  auto& live = LiveWorlds();
  live.erase(std::find(live.begin(), live.end(), this));
  // This World is already off the living list here, so when the scope object above ends it
  // restores the previous World only if that is a different, living one.
  if (current == this) current = live.empty() ? nullptr : live.back();
}

void World::InsertService(std::type_index type, FrameSlot slot, uint8_t steps, std::unique_ptr<Subsystem> service) {
  Subsystem* raw = service.get();
  auto existing =
      std::find_if(services_.begin(), services_.end(), [&](const ServiceEntry& e) { return e.type == type; });
  if (existing != services_.end()) {
    // A replacement takes the old one's place in every step.
    for (auto& list : steps_)
      for (auto& [s, p] : list.services)
        if (p == existing->service.get()) p = raw;
    // Assigning destroys the old service, so the raw pointers in the step lists had to be switched
    // first. The entry keeps its slot and its steps; those passed in are not used.
    existing->service = std::move(service);
    return;
  }
  // Keeps services_ sorted by slot. Finding the first slot not below the new one also exposes a
  // clash, as an equal slot would be exactly there.
  auto at = std::find_if(services_.begin(), services_.end(), [slot](const ServiceEntry& e) { return e.slot >= slot; });
  BL_ASSERT(at == services_.end() || at->slot != slot || slot == FrameSlot::State,
            "two service types declare the same FrameSlot");
  services_.insert(at, ServiceEntry{type, slot, steps, std::move(service)});
  for (int k = 0; k < kStepCount; ++k) {
    // Bit k of steps enters the service in list k: 0b101 puts it in lists 0 and 2.
    if (!(steps & (1u << k))) continue;
    auto& list = steps_[static_cast<size_t>(k)];
    // The search goes past equal slots, so State services run within a step in the order they were
    // added.
    auto pos =
        std::find_if(list.services.begin(), list.services.end(), [slot](const auto& e) { return e.first > slot; });
    // A service created by the one a step is running now, in an earlier slot,
    // must not make that step run the current one twice.
    size_t index = static_cast<size_t>(pos - list.services.begin());
    // With the cursor at 2 and an insertion at index 1, the running service moves to index 3, and
    // the cursor must follow it. An insertion at the cursor itself shifts it too.
    if (list.cursor && index <= *list.cursor) ++*list.cursor;
    list.services.insert(pos, {slot, raw});
    liveSteps_ = static_cast<uint8_t>(liveSteps_ | (1u << k));
  }
}

World& World::Get() {
  BL_ASSERT(current != nullptr, "no World exists: create one before using the engine");
  return *current;
}

bool World::Exists() { return current != nullptr; }

// Objects ----------------------------------------------------------------------

GameObject& World::CreateObject(const std::string& name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, name));
  GameObject& ref = *object;
  ref.scene_ = activeScene_.get();
  objects_.push_back(std::move(object));
  if (parent) {
    BL_ASSERT(!parent->gameObject().destroyed(), "CreateObject under a destroyed parent");
    // Both ends of the link are set by hand and must agree: walks down the tree use children_,
    // walks up use parent().
    ref.transform_.parent_ = parent;
    parent->children_.push_back(&ref.transform_);
  }
  return ref;
}

void World::Build(const std::function<void()>& build) {
  // A builder that throws still leaves its objects in the world: wake what it
  // recorded so that they are in a consistent state, then pass the error on.
  ++buildDepth_;
  std::exception_ptr failure;
  try {
    build();
  } catch (...) {
    failure = std::current_exception();
  }
  // Only the outermost build wakes components. An Instantiate inside a scene builder takes the
  // depth from 2 to 1 and leaves its components to the scene's own end.
  if (--buildDepth_ == 0) WakeBuilt();
  if (failure) std::rethrow_exception(failure);
}

void World::WakeBuilt() {
  // The list is taken out before any hook runs, because a hook may start a build of its own, which
  // fills and empties the same member.
  auto woken = std::move(buildList_);
  buildList_.clear();
  Wake(woken);
  auto dirty = std::move(buildDirty_);
  buildDirty_.clear();
  for (auto& ref : dirty)
    if (GameObject* o = ref.get()) {
      Transform* p = o->transform().parent();
      // Applies the activity changes that were put off during the build. An object listed twice
      // does no harm, since SetComponentActive ignores a state that is already in force.
      RefreshActive(*o, !p || p->gameObject().activeInHierarchy());
    }
}

GameObject& World::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
  BL_ASSERT(static_cast<bool>(prefab), "Instantiate of an empty prefab");
  GameObject* root = nullptr;
  // Placement happens inside the build, so the creation hooks, which run when the outermost build
  // ends, already see the final parent, position and rotation.
  Build([&] {
    root = &CreateObject(prefab.name);
    prefab.build(*root);
    if (parent) root->transform().SetParent(parent, false);
    root->transform().position(position);
    root->transform().rotation(rotation);
  });
  // A builder that throws leaves through Build's rethrow, so root is set whenever this line is
  // reached.
  return *root;
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
  BL_ASSERT(static_cast<bool>(prefab), "Instantiate of an empty prefab");
  GameObject* root = nullptr;
  Build([&] {
    root = &CreateObject(prefab.name);
    prefab.build(*root);
    if (parent) root->transform().SetParent(parent, false);
  });
  return *root;
}

void World::RegisterComponent(Component& c, bool everyFrame, bool lateEveryFrame) {
  // Numbers rise with registration, and the frame lists are appended to in the same order, so
  // EveryFrame and LateEveryFrame run in creation order. RunStarts sorts by this number to match.
  c.creationOrder_ = nextCreationOrder_++;
  components_.push_back(&c);
  if (everyFrame) everyFrame_.push_back(&c);
  if (lateEveryFrame) lateEveryFrame_.push_back(&c);
  if (building()) {
    buildList_.push_back(&c);
  } else {
    // Outside a build the component wakes right here, so its creation and activation hooks may
    // have run before this returns.
    std::vector<Component*> one{&c};
    Wake(one);
  }
}

void World::Wake(std::vector<Component*>& woken) {
  for (Component* c : woken) {
    if (c->destroyed_) continue;
    GameObject& o = c->gameObject();
    if (!o.activeInHierarchy()) continue;  // woken at its first activation
    if (!c->created_) {
      // Set before the hook, so that a hook which switches its own object off and on does not get
      // OnCreation a second time.
      c->created_ = true;
      Guarded(c, "OnCreation", [c] { c->OnCreation(); });
    }
    // All conditions are read again because OnCreation may have destroyed or disabled the
    // component, or deactivated its object.
    SetComponentActive(*c, !c->destroyed_ && c->enabled_ && o.activeInHierarchy());
  }
}

void World::OnActiveChanged(GameObject& object) {
  if (building()) {
    buildDirty_.push_back(Ref<GameObject>(object));
    return;
  }
  Transform* p = object.transform().parent();
  // A root has no parent to hold it back, so it counts as having an active one.
  RefreshActive(object, !p || p->gameObject().activeInHierarchy());
}

void World::OnEnabledChanged(Component& c) {
  if (building()) {
    buildDirty_.push_back(Ref<GameObject>(c.gameObject()));
    return;
  }
  GameObject& o = c.gameObject();
  // A component whose object has never been active is not created yet, so enabling it does nothing
  // visible; RefreshActive creates it when the object first becomes active.
  SetComponentActive(c, !c.destroyed_ && c.enabled_ && c.created_ && o.activeInHierarchy());
}

void World::RefreshActive(GameObject& object, bool parentActive) {
  bool active = parentActive && object.activeSelf_ && !object.destroyed_;
  if (!active) {
    // Routines end with their object's deactivation, whatever their component's enabled flag.
    for (size_t i = 0; i < object.components_.size(); ++i) EndRoutinesOf(*object.components_[i]);
  }
  // Walks by index and reads the size each time, because hooks may add components and so move the
  // vector's storage.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->destroyed_) continue;
    if (active && !c->created_) {
      c->created_ = true;
      Guarded(c, "OnCreation", [c] { c->OnCreation(); });
      active = object.activeInHierarchy();  // the hook may have changed it
    }
    SetComponentActive(*c, active && c->enabled_ && c->created_ && !c->destroyed_);
    // An activation hook may switch the object off; the components after it must then not be
    // activated.
    active = active && object.activeInHierarchy();
  }
  // Children may be re-parented or destroyed by the hooks: walk a snapshot.
  std::vector<Ref<GameObject>> children;
  children.reserve(object.transform_.children_.size());
  for (Transform* t : object.transform_.children_) children.emplace_back(t->gameObject());
  for (auto& ref : children) {
    GameObject* child = ref.get();
    // A hook may have moved the child elsewhere, in which case its activity follows the new parent
    // and not this walk.
    if (!child || child->transform().parent() != &object.transform_) continue;
    RefreshActive(*child, object.activeInHierarchy());
  }
}

void World::SetComponentActive(Component& c, bool active) {
  if (c.activeAndEnabled_ == active) return;
  // The flag changes before the hook, so hooks run only on real changes, even nested ones. An
  // OnActivation that disables its component gets OnDeactivation inside itself, and the outer call
  // does nothing more afterwards.
  c.activeAndEnabled_ = active;
  if (active) {
    QueueStart(c);
    Guarded(&c, "OnActivation", [&c] { c.OnActivation(); });
  } else {
    Guarded(&c, "OnDeactivation", [&c] { c.OnDeactivation(); });
  }
}

void World::QueueStart(Component& c) {
  // A component switched off and on several times before the start phase is queued once. If it is
  // inactive when its turn comes, RunStarts clears the mark and the next activation queues it
  // again.
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.push_back(&c);
}

void World::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  // Deactivation hooks first, on the whole subtree, while it is still intact.
  std::vector<GameObject*> subtree;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    subtree.push_back(&o);
    for (Transform* t : o.transform_.children_) collect(t->gameObject());
  };
  collect(object);
  // The whole subtree is marked before any hook runs, so a hook that calls Destroy on any object
  // in it returns at once instead of tearing it down twice.
  for (GameObject* o : subtree) o->destroyed_ = true;
  RefreshActive(object, false);
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) {
      // Components destroyed singly earlier have already had their OnDestruction.
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      EndRoutinesOf(*c);
      DropInvokesOf(*c);
      // A component that was never created gets no OnDestruction, so the two hooks stay paired.
      if (c->created_) {
        Component* raw = c.get();
        Guarded(raw, "OnDestruction", [raw] { raw->OnDestruction(); });
      }
    }
  }
  // Invalidation waits until the destruction hooks of the entire subtree have run.
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) c->Invalidate();
    o->Invalidate();
  }
  object.transform_.DetachFromParent();
  // Nothing is freed yet. FreeDestroyed does that late in the frame, so the raw pointers held by
  // the frame's loops stay usable until then.
  anyDestroyed_ = true;
}

void World::Destroy(Component& c) {
  if (c.destroyed_) return;
  SetComponentActive(c, false);
  EndRoutinesOf(c);
  DropInvokesOf(c);
  // Marked before OnDestruction, so a hook that destroys its own component again returns at the
  // first line.
  c.destroyed_ = true;
  if (c.created_) Guarded(&c, "OnDestruction", [&c] { c.OnDestruction(); });
  c.Invalidate();
  anyDestroyed_ = true;
}

void World::DontDestroyOnLoad(GameObject& object) {
  Transform& root = object.transform().root();
  // Marking the root is enough to keep the tree: SwitchScene looks only at roots, and children go
  // only when something above them is destroyed.
  root.gameObject().scene_ = &persistentScene_;
}

bool World::IsPersistent(const GameObject& object) const { return object.scene() == &persistentScene_; }

GameObject* World::FindByPath(const std::string& path) const {
  std::string first = path.substr(0, path.find('/'));
  // "A/B/C" splits into "A" and "B/C". A name without a slash leaves rest empty, and the root
  // itself is the answer.
  std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
  for (GameObject* root : Roots()) {
    if (root->name() != first) continue;
    if (rest.empty()) return root;
    // Several roots may share a name: when this one lacks the rest of the path, the search goes on
    // with the next.
    if (Transform* t = root->transform().Find(rest)) return &t->gameObject();
  }
  return nullptr;
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  // The first pass takes scene roots, the second persistent ones, so FindByPath prefers an object
  // of the scene over a persistent one of the same name.
  for (int pass = 0; pass < 2; ++pass)
    for (auto& o : objects_)
      if (!o->destroyed_ && !o->transform_.parent() && IsPersistent(*o) == (pass == 1)) out.push_back(o.get());
  return out;
}

void World::FreeDestroyed() {
  if (!anyDestroyed_) return;
  // Cleared first, so that something destroyed during the clean-up sets it again and is freed next
  // time.
  anyDestroyed_ = false;
  auto gone = [](Component* c) { return c->destroyed_; };
  std::vector<Component*> dead;
  for (Component* c : components_)
    if (c->destroyed_) dead.push_back(c);
  // Services are told while the components are still in memory, and the raw-pointer lists below
  // are purged before anything is freed.
  for (Component* c : dead)
    for (auto& e : services_) e.service->OnComponentDestroyed(*c);
  std::erase_if(components_, gone);
  std::erase_if(everyFrame_, gone);
  std::erase_if(lateEveryFrame_, gone);
  std::erase_if(startQueue_, gone);
  std::vector<std::unique_ptr<GameObject>> freed;
  std::vector<std::unique_ptr<Component>> freedComponents;
  std::vector<std::unique_ptr<GameObject>> kept;
  kept.reserve(objects_.size());
  for (auto& o : objects_) {
    if (o->destroyed_) {
      // A destruction hook may have moved a child of a destroyed object under
      // a live parent: unlink it so the live parent never holds a freed child.
      Transform* p = o->transform_.parent();
      if (p && !p->gameObject().destroyed_) o->transform_.DetachFromParent();
      freed.push_back(std::move(o));
      continue;
    }
    auto& cs = o->components_;
    for (auto& c : cs)
      if (c->destroyed_) freedComponents.push_back(std::move(c));
    // Components moved out above leave null pointers behind, and these are what is removed.
    std::erase_if(cs, [](const std::unique_ptr<Component>& c) { return !c; });
    kept.push_back(std::move(o));
  }
  // The objects leave the World's list before their destructors run, so code called from a
  // destructor does not find half-freed objects in it.
  objects_ = std::move(kept);
  freed.clear();  // components go with their objects
  freedComponents.clear();
  // Old scenes go last because the objects just freed pointed to them through scene_.
  retiredScenes_.clear();
}

// Scenes -------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

bool World::HasScene(const std::string& name) const { return scenes_.count(name) > 0; }

std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> names;
  for (auto& [name, b] : scenes_) names.push_back(name);
  return names;
}

void World::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("LoadScene: there is no scene named '" + name + "'");
    return;
  }
  // Only notes the name; of several calls before the next load step, the last wins.
  pendingLoad_ = name;
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneInBackground(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>(name);
  if (!HasScene(name)) {
    Log::Error("LoadSceneInBackground: there is no scene named '" + name + "'");
    op->done = true;  // nothing will happen; awaiting it must not hang
    return op;
  }
  backgroundLoads_.push_back(op);
  return op;
}

bool World::LoadSceneNow(const std::string& name) {
  BL_ASSERT(!inFrame_,
            "LoadSceneNow switches scenes between frames only; during a frame call LoadScene, which takes effect at "
            "step 2 of the next frame");
  if (!HasScene(name)) {
    Log::Error("LoadScene: there is no scene named '" + name + "'");
    return false;
  }
  SwitchScene(name);
  return true;
}

void World::ProcessSceneLoads() {
  // The request is taken out first, so a LoadScene made by a hook during the switch stays pending
  // for the next frame.
  std::string target = std::exchange(pendingLoad_, std::string());
  std::shared_ptr<SceneLoadOperation> finishing;
  auto loads = backgroundLoads_;
  for (auto& op : loads) {
    ++op->framesPrepared;
    // An operation can finish on its second pass at the earliest, and only one finishes per frame.
    // Held back by allowActivation, it shows 0.45 after the first pass and stays at 0.9 from the
    // second.
    if (op->framesPrepared >= 2 && op->allowActivation && !finishing) {
      finishing = op;
    } else {
      op->progress = std::min(0.9f, 0.45f * static_cast<float>(op->framesPrepared));
    }
  }
  if (finishing) {
    std::erase(backgroundLoads_, finishing);
    // A plain LoadScene wins over a background load finishing in the same frame; the operation is
    // marked done all the same.
    if (target.empty()) target = finishing->sceneName;
  }
  if (!target.empty()) SwitchScene(target);
  if (finishing) {
    // Set after the switch, so whoever waits on done continues with the switch already made.
    finishing->progress = 1;
    finishing->done = true;
  }
}

void World::SwitchScene(const std::string& name) {
  // Every root that is not persistent goes. Teardown hooks may create objects
  // (an effect spawned in OnDestruction); they belong to the old scene too, so
  // sweep again until none is left rather than let them outlive their scene.
  for (int pass = 0;; ++pass) {
    std::vector<Ref<GameObject>> oldRoots;
    for (auto& o : objects_)
      if (!o->destroyed_ && !o->transform_.parent() && !IsPersistent(*o)) oldRoots.emplace_back(*o);
    if (oldRoots.empty()) break;
    if (pass == 16) {
      Log::Error("LoadScene '" + name + "': objects keep being created while the old scene is destroyed");
      break;
    }
    // Destroying one root may destroy another or move it under a parent, so each is checked again
    // just before its turn.
    for (auto& ref : oldRoots)
      if (GameObject* o = ref.get(); o && !o->transform_.parent()) Destroy(*o);
  }
  // Kept for now, because the destroyed objects are not freed yet and still point to it.
  retiredScenes_.push_back(std::move(activeScene_));
  activeScene_ = std::make_unique<Scene>(name, nextSceneId_++);
  Scene& scene = *activeScene_;
  // A copy, so that a builder which registers its own scene name again does not replace the
  // function while it runs. The callers have checked that the name exists.
  SceneBuilder builder = scenes_.at(name);
  try {
    Build([&] { builder(scene); });
  } catch (const std::exception& e) {
    Log::Error("scene '" + name + "' builder: " + e.what());
  } catch (...) {
    Log::Error("scene '" + name + "' builder: unknown exception");
  }
  // The services are listed beforehand because OnSceneLoaded may add one, which would shift
  // services_ under the loop. One added that way is not told of this scene.
  std::vector<Subsystem*> told;
  for (auto& e : services_) told.push_back(e.service.get());
  for (size_t i = 0; i < told.size(); ++i) told[i]->OnSceneLoaded(scene);
}

// Frame ----------------------------------------------------------------------------

void World::Frame(double deltaSeconds) {
  BL_ASSERT(!inFrame_, "World::Frame called from inside a frame");
  // Whatever the caller, the frame's hooks and services see this World as the current one.
  CurrentWorld stepping(*this);
  // Resets the flag on every way out, an exception included; otherwise each later Frame would fail
  // the assertion above.
  struct InFrame {
    bool& flag;
    explicit InFrame(bool& f) : flag(f) { flag = true; }
    ~InFrame() { flag = false; }
  } inFrame(inFrame_);
  // Negative times become 0 and long stalls are cut to the maximum, which also bounds the number
  // of fixed steps below.
  double dt = std::clamp(deltaSeconds, 0.0, clock_.maximumDeltaTime);
  clock_.Advance(dt);
  RunStep(kBegin, &Subsystem::BeginFrame);

  ProcessSceneLoads();
  // Starts come after the scene loads, so components of a scene switched to in this frame get
  // OnStart before their first EveryFrame.
  RunStarts();

  fixedAccumulator_ += dt;
  // Time left over carries on to the next frame: with a fixed step of 0.02 and a frame of 0.05,
  // two steps run and 0.01 remains. The tolerance can leave the accumulator very slightly below
  // zero.
  while (fixedAccumulator_ >= Time::preciseFixedDeltaTime() - kTimeTolerance) {
    fixedAccumulator_ -= Time::preciseFixedDeltaTime();
    RunStep(kFixed, &Subsystem::FixedStep);
  }

  // The count is taken up front, so components added during this phase wait for the next frame.
  // Entries are removed only in FreeDestroyed, which keeps the indexes valid here.
  for (size_t i = 0, n = everyFrame_.size(); i < n; ++i) {
    Component* c = everyFrame_[i];
    if (c->activeAndEnabled_ && c->started_ && !c->destroyed_) Guarded(c, "EveryFrame", [c] { c->EveryFrame(); });
  }
  RunStep(kAfterEveryFrame, &Subsystem::AfterEveryFrame);

  RunStep(kBeforeRoutines, &Subsystem::BeforeRoutines);
  RunRoutinesAndInvokes();

  RunStep(kAfterRoutines, &Subsystem::AfterRoutines);

  for (size_t i = 0, n = lateEveryFrame_.size(); i < n; ++i) {
    Component* c = lateEveryFrame_[i];
    if (c->activeAndEnabled_ && c->started_ && !c->destroyed_)
      Guarded(c, "LateEveryFrame", [c] { c->LateEveryFrame(); });
  }

  // Freed before the end step, so EndFrame does not meet the objects destroyed earlier in this
  // frame.
  FreeDestroyed();
  RunStep(kEnd, &Subsystem::EndFrame);
}

void World::RunStarts() {
  // The queue is in activation order; the phase runs in creation order, like
  // every other phase. Components woken by an OnStart start in this same
  // phase, in a further round after the one that woke them.
  while (!startQueue_.empty()) {
    // Taking the queue out lets the OnStart hooks fill a fresh one for the next round.
    std::vector<Component*> round = std::move(startQueue_);
    startQueue_.clear();
    std::sort(round.begin(), round.end(),
              [](const Component* a, const Component* b) { return a->creationOrder_ < b->creationOrder_; });
    for (Component* c : round) {
      c->startQueued_ = false;
      if (c->destroyed_ || c->started_ || !c->activeAndEnabled_) continue;
      c->started_ = true;
      Guarded(c, "OnStart", [c] { c->OnStart(); });
    }
  }
}

// Routines -------------------------------------------------------------------------

RoutineRecord* World::Record(RoutineHandle h) {
  if (!h || h.index >= routines_.size()) return nullptr;
  RoutineRecord* r = routines_[h.index].get();
  // Finishing a routine raises its slot's generation, so an old handle goes stale even after
  // reuse: {3, 1} finds nothing once slot 3 is at generation 2.
  return r->live && r->generation == h.generation ? r : nullptr;
}

const RoutineRecord* World::Record(RoutineHandle h) const { return const_cast<World*>(this)->Record(h); }

RoutineHandle World::StartRoutine(Component& owner, const std::string& name, Routine routine) {
  if (owner.destroyed_ || !owner.gameObject().activeInHierarchy())
    throw Error("StartRoutine" + (name.empty() ? std::string() : " '" + name + "'") + " on " + owner.TypeName() +
                " of inactive object '" + owner.gameObject().name() + "'");
  // From here on the World owns the coroutine frame. The activity check comes first, so when it
  // throws the routine is still the argument's.
  Routine::Handle h = routine.Release();
  if (!h) return {};
  uint32_t index;
  if (!freeRoutines_.empty()) {
    index = freeRoutines_.back();
    freeRoutines_.pop_back();
  } else {
    index = static_cast<uint32_t>(routines_.size());
    routines_.push_back(std::make_unique<RoutineRecord>());
  }
  RoutineRecord& r = *routines_[index];
  r.index = index;
  r.handle = h;
  r.owner = &owner;
  r.name = name;
  r.live = true;
  r.running = false;
  r.cancelled = false;
  r.predicate = nullptr;
  // Records are allocated singly, so this pointer stays valid when routines_ grows.
  h.promise().record = &r;
  RoutineHandle handle{index, r.generation};
  owner.routines_.push_back(handle);
  ++liveRoutines_;
  // Runs the routine to its first wait before returning. One that never waits is already finished,
  // and the handle returned is stale.
  Resume(handle);
  return handle;
}

void World::Resume(RoutineHandle h) {
  RoutineRecord* r = Record(h);
  if (!r || r->running) return;
  // While this is set, StopRoutine only notes the cancellation, because destroying the frame of
  // code that is executing is undefined behaviour. The last line here then ends the routine once
  // it has suspended.
  r->running = true;
  r->predicate = nullptr;
  r->handle.resume();
  r->running = false;
  if (auto e = r->handle.promise().exception) {
    r->handle.promise().exception = nullptr;
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      LogHookError(r->owner, "routine", ex.what());
    } catch (...) {
      LogHookError(r->owner, "routine", "unknown exception");
    }
    FinishRoutine(*r);
    return;
  }
  if (r->handle.done() || r->cancelled) FinishRoutine(*r);
}

void World::FinishRoutine(RoutineRecord& r) {
  Routine::Handle h = r.handle;
  RoutineHandle handle{r.index, r.generation};
  r.live = false;
  r.handle = {};
  r.predicate = nullptr;
  // Generation 0 is skipped when the counter wraps round.
  if (++r.generation == 0) r.generation = 1;
  if (r.owner)
    std::erase_if(r.owner->routines_,
                  [&](RoutineHandle o) { return o.index == handle.index && o.generation == handle.generation; });
  r.owner = nullptr;
  freeRoutines_.push_back(r.index);
  --liveRoutines_;
  // Done last, from the local copy: the slot is already free, so destructors that start or stop
  // routines find consistent records.
  h.destroy();  // runs the frame's destructors (which may cancel awaited requests)
}

void World::StopRoutine(RoutineHandle handle) {
  RoutineRecord* r = Record(handle);
  if (!r) return;
  if (r->running)
    r->cancelled = true;  // ends at its next wait
  else
    FinishRoutine(*r);
}

bool World::IsRunning(RoutineHandle handle) const { return Record(handle) != nullptr; }

void World::EndRoutinesOf(Component& c) {
  // A copy, because FinishRoutine erases from the component's own list.
  auto handles = c.routines_;
  for (RoutineHandle h : handles) StopRoutine(h);
}

void World::ScheduleFrame(RoutineRecord& r) { frameWaits_.push_back({{r.index, r.generation}, Time::frameCount()}); }

void World::ScheduleSeconds(RoutineRecord& r, double seconds) {
  // A wait of 0.5 s issued at time 2 is due at 2.499999, so a frame that lands a rounding error
  // short of 2.5 still counts.
  timers_.push({Time::preciseTime() + seconds - kTimeTolerance, timerSeq_++, false, 0, {r.index, r.generation}});
}

void World::SchedulePoll(RoutineRecord& r, std::function<bool()> predicate) {
  r.predicate = std::move(predicate);
  polls_.push_back({r.index, r.generation});
}

uint64_t World::AddInvoke(Component& owner, const std::string& name, double seconds, std::function<void()> fn) {
  uint64_t id = nextInvokeId_++;
  invokes_[id] = InvokeEntry{Ref<Component>(owner), name, std::move(fn)};
  // The timer carries only the id. Cancelling erases the map entry and leaves the timer, which
  // finds nothing when it comes due.
  timers_.push({Time::preciseTime() + seconds - kTimeTolerance, timerSeq_++, true, id, {}});
  return id;
}

void World::CancelInvoke(uint64_t id) { invokes_.erase(id); }

const std::string* World::InvokeName(uint64_t id) const {
  auto it = invokes_.find(id);
  return it == invokes_.end() ? nullptr : &it->second.name;
}

void World::DropInvokesOf(Component& c) {
  for (uint64_t id : c.invokes_) invokes_.erase(id);
  c.invokes_.clear();
}

void World::RunInvoke(uint64_t id) {
  auto it = invokes_.find(id);
  if (it == invokes_.end()) return;  // cancelled
  // Moved out and erased before the call, so the function may cancel its own id or schedule new
  // calls without touching the entry being run.
  InvokeEntry entry = std::move(it->second);
  invokes_.erase(it);
  Component* owner = entry.owner.get();
  if (!owner) return;
  std::erase(owner->invokes_, id);
  Guarded(owner, ("Invoke '" + entry.name + "'").c_str(), [&] { entry.fn(); });
}

void World::RunRoutinesAndInvokes() {
  const int64_t frame = Time::frameCount();
  // Timers and delayed calls issued from here on (by what this phase resumes)
  // wait for a later frame, whatever resumed them.
  const uint64_t seqLimit = timerSeq_;

  // WaitFrame: only those issued in an earlier frame.
  auto waits = std::move(frameWaits_);
  frameWaits_.clear();
  std::vector<FrameWait> later;
  // A wait issued in frame 10, even earlier than this phase, is resumed in frame 11.
  for (auto& w : waits) {
    if (w.frameIssued < frame)
      Resume(w.routine);
    else
      later.push_back(w);
  }
  // Put back in front of the waits issued during this phase, so the oldest are resumed first.
  frameWaits_.insert(frameWaits_.begin(), later.begin(), later.end());

  // Timers that are due, in due order.
  std::vector<TimerEntry> deferred;
  while (!timers_.empty() && timers_.top().due <= Time::preciseTime()) {
    TimerEntry e = timers_.top();
    timers_.pop();
    // If seqLimit is 40, a zero-second wait issued in this phase has number 40 or more and is set
    // aside. Without that, a routine repeating such a wait would keep this loop from ending.
    if (e.seq >= seqLimit) {
      deferred.push_back(e);
      continue;
    }
    if (e.isInvoke)
      RunInvoke(e.id);
    else
      Resume(e.routine);
  }
  for (auto& e : deferred) timers_.push(e);

  // WaitUntil and awaited operations.
  auto polls = std::move(polls_);
  polls_.clear();
  std::vector<RoutineHandle> waiting;
  for (RoutineHandle h : polls) {
    RoutineRecord* r = Record(h);
    if (!r || !r->predicate) continue;
    bool ready = false;
    bool failed = false;
    Component* owner = r->owner;
    // A copy, because the predicate may stop its own routine, which clears the stored one while it
    // is being called.
    auto predicate = r->predicate;
    Guarded(owner, "WaitUntil", [&] {
      // Stays true only when the predicate throws, as the reset after the call is then skipped.
      failed = true;
      ready = predicate();
      failed = false;
    });
    if (failed)
      StopRoutine(h);  // a predicate that throws would otherwise log every frame
    else if (ready)
      Resume(h);
    else if (Record(h))
      waiting.push_back(h);
  }
  // Routines still waiting keep their place before polls added in this phase, which are first
  // tested in the next frame.
  polls_.insert(polls_.begin(), waiting.begin(), waiting.end());
}

void World::LogHookError(const Component* c, const char* what, const char* message) {
  if (c)
    Log::Error(c->TypeName() + "." + what + " on '" + c->gameObject().name() + "': " + message);
  else
    Log::Error(std::string(what) + ": " + message);
}

}  // namespace platform
