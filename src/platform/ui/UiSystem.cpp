// UiSystem: canvases, draw order and the routing of the primary pointer to
// the topmost raycast target. Depends on platform/core and platform/input.
// Main thread.
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

// A press becomes a drag once the pointer has moved this far (screen pixels),
// so a slightly shaky tap still clicks.
constexpr float kDragThresholdPixels = 10;

// The walk starts at the parent, so a canvas doesn't count itself; one nested under another canvas
// is thereby left out of RootCanvases() and its graphics are not collected twice.
bool HasCanvasAncestor(const GameObject& o) {
  for (Transform* t = o.transform().parent(); t; t = t->parent())
    if (t->gameObject().Get<Canvas>()) return true;
  return false;
}

// Appends in pre-order, which is the draw order. An inactive object cuts off its whole subtree,
// while a disabled component is skipped alone and the children are still visited.
void CollectGraphics(const GameObject& o, std::vector<Graphic*>& out) {
  if (!o.activeInHierarchy()) return;
  for (auto& c : o.components())
    if (c->isActiveAndEnabled())
      if (auto* g = dynamic_cast<Graphic*>(c.get())) out.push_back(g);
  for (Transform* child : o.transform().children()) CollectGraphics(child->gameObject(), out);
}

// The divisor from screen pixels to canvas units; 1 stands in for a missing canvas or a scale not
// above zero, so Execute can divide by it unchecked.
float ScaleOf(GameObject* target) {
  if (!target) return 1;
  Canvas* c = UiFrame::Of(*target).canvas;
  float s = c ? c->scaleFactor() : 1;
  return s > 0 ? s : 1;
}

}  // namespace

// A size with a zero or negative side is ignored and the last usable one stays.
void UiSystem::screenSize(Vec2 pixels) {
  if (pixels.x > 0 && pixels.y > 0) screenSize_ = pixels;
}

void UiSystem::Register(Canvas& canvas) {
  for (auto& c : canvases_)
    if (c.get() == &canvas) return;
  canvases_.emplace_back(canvas);
}

// Entries whose canvas is already gone are swept out in the same pass.
void UiSystem::Unregister(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
  std::vector<Canvas*> out;
  for (auto& ref : canvases_) {
    Canvas* c = ref.get();
    if (c && c->isActiveAndEnabled() && !HasCanvasAncestor(c->gameObject())) out.push_back(c);
  }
  // Lower sortingOrder draws first and ties go to the lower sequence: (order 1, seq 3), (0, 5),
  // (0, 4) becomes (0, 4), (0, 5), (1, 3).
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->sequence() < b->sequence();
  });
  return out;
}

std::vector<Graphic*> UiSystem::DrawList() const {
  std::vector<Graphic*> out;
  for (Canvas* c : RootCanvases()) CollectGraphics(c->gameObject(), out);
  return out;
}

GameObject* UiSystem::Raycast(Vec2 screen) const {
  auto canvases = RootCanvases();
  std::vector<Graphic*> graphics;
  // Both loops run backwards through the draw order, so the first match is the topmost graphic and
  // the search can stop there.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    float scale = (*it)->scaleFactor();
    // CanvasRect() is compared in canvas units: at scale 2, screen point (540, 960) is tested as
    // (270, 480).
    Vec2 p = screen / (scale > 0 ? scale : 1);
    graphics.clear();
    CollectGraphics((*it)->gameObject(), graphics);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->raycastTarget && (*g)->CanvasRect().Contains(p)) return &(*g)->gameObject();
  }
  return nullptr;
}

GameObject* UiSystem::FindHandler(GameObject* from, Kind kind) {
  for (GameObject* o = from; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
    for (auto& c : o->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (h->PointerEvents() & kind)) return o;
    }
  }
  return nullptr;
}

void UiSystem::Execute(GameObject* target, Kind kind, Vec2 screen, void (PointerHandler::*fn)(const PointerEventData&),
                       GameObject* hit) {
  // A handler called earlier in the same dispatch may have destroyed the target.
  if (!target || !target->alive()) return;
  float scale = ScaleOf(target);
  PointerEventData data;
  data.position = screen / scale;
  // The delta relies on lastScreen_ still holding the previous position, so Move updates it only
  // after its dispatches; Press sets it first, giving pointer-down a delta of zero.
  data.delta = (screen - lastScreen_) / scale;
  data.pressPosition = pressScreen_ / scale;
  data.screenPosition = screen;
  data.hit = hit;
  // Handlers may add or destroy components: call a snapshot, checked by Ref.
  std::vector<Ref<Component>> handlers;
  for (auto& c : target->components()) handlers.emplace_back(c.get());
  for (auto& ref : handlers) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (!h || !(h->PointerEvents() & kind)) continue;
    World::Get().Guarded(c, "pointer event", [&] { (h->*fn)(data); });
  }
}

void UiSystem::Pointer(bool held, Vec2 screen) {
  if (held && !held_) {
    held_ = true;
    Press(screen);
  } else if (held && held_) {
    if (screen != lastScreen_) Move(screen);
  } else if (!held && held_) {
    held_ = false;
    // A position change arriving together with the release is handled as a move first, so it can
    // still start a drag and cancel the click.
    if (screen != lastScreen_) Move(screen);
    Release(screen);
  }
  lastScreen_ = screen;
}

void UiSystem::Press(Vec2 screen) {
  lastScreen_ = screen;
  pressScreen_ = screen;
  GameObject* hit = Raycast(screen);
  UpdateHover(hit, screen);
  GameObject* down = FindHandler(hit, kPointerDown);
  clickTarget_ = FindHandler(hit, kPointerClick);
  // An object that handles only clicks still becomes the press target, because Release requires
  // one before it raises a click.
  pressTarget_ = down ? down : clickTarget_.get();
  dragTarget_ = FindHandler(hit, kPointerDrag);
  dragging_ = false;
  eligibleForClick_ = true;
  if (down) Execute(down, kPointerDown, screen, &PointerHandler::OnPointerDown, hit);
}

void UiSystem::Move(Vec2 screen) {
  GameObject* hit = Raycast(screen);
  UpdateHover(hit, screen);
  // Distance is measured from the press point, not the last move, so slow drift adds up: an offset
  // of (6, 8) has length 10 and starts the drag, (6, 7) does not.
  if (dragTarget_ && !dragging_ && (screen - pressScreen_).Length() >= kDragThresholdPixels) {
    dragging_ = true;
    Execute(dragTarget_.get(), kPointerDrag, screen, &PointerHandler::OnBeginDrag, hit);
    // A drag taken by another element (a scroll view under a button) cancels the press.
    if (pressTarget_ && pressTarget_.get() != dragTarget_.get()) {
      Execute(pressTarget_.get(), kPointerUp, screen, &PointerHandler::OnPointerUp, hit);
      pressTarget_.reset();
      eligibleForClick_ = false;
    }
  }
  // The move that starts a drag also delivers OnDrag, straight after OnBeginDrag.
  if (dragging_) Execute(dragTarget_.get(), kPointerDrag, screen, &PointerHandler::OnDrag, hit);
  lastScreen_ = screen;
}

// Handlers see up, click, end of drag, then the hover exits; the targets are cleared last because
// these steps still read them.
void UiSystem::Release(Vec2 screen) {
  GameObject* hit = Raycast(screen);
  GameObject* pressed = pressTarget_.get();
  if (pressed) Execute(pressed, kPointerUp, screen, &PointerHandler::OnPointerUp, hit);
  GameObject* clickUnder = FindHandler(hit, kPointerClick);
  // The click handler is looked up again under the release point, so sliding off the pressed
  // element raises no click, while moving between children of one button still does.
  if (eligibleForClick_ && pressed && clickUnder && clickUnder == clickTarget_.get())
    Execute(clickUnder, kPointerClick, screen, &PointerHandler::OnPointerClick, hit);
  if (dragging_) Execute(dragTarget_.get(), kPointerDrag, screen, &PointerHandler::OnEndDrag, hit);
  UpdateHover(nullptr, screen);
  pressTarget_.reset();
  clickTarget_.reset();
  dragTarget_.reset();
  dragging_ = false;
  eligibleForClick_ = false;
}

// Hover covers the hit object and all its ancestors. Moving from A/B to A/C sends exit to B and
// enter to C; A is in both chains and hears nothing.
void UiSystem::UpdateHover(GameObject* hit, Vec2 screen) {
  std::vector<Ref<GameObject>> now;
  for (GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    now.emplace_back(o);
  auto contains = [](const std::vector<Ref<GameObject>>& v, const Ref<GameObject>& o) {
    return std::find(v.begin(), v.end(), o) != v.end();
  };
  auto before = std::move(hovered_);
  // The new chain is stored before any handler runs; the loops below work on the local copies.
  hovered_ = now;
  for (auto& o : before)
    if (o && !contains(now, o)) Execute(o.get(), kPointerExit, screen, &PointerHandler::OnPointerExit, hit);
  // The chain is stored from the hit object up, so walking it in reverse enters parents before
  // children, whereas exits above go child first.
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (*it && !contains(before, *it)) Execute(it->get(), kPointerEnter, screen, &PointerHandler::OnPointerEnter, hit);
}

// The size is updated before the pointer is dispatched, so handlers reading screenSize() get this
// frame's value. With followInput off, neither is touched.
void UiSystem::BeginFrame() {
  if (!followInput) return;
  screenSize({static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())});
  Pointer(Input::pointerHeld(), {Input::pointerX(), Input::pointerY()});
}

// Goes straight to the Button without a raycast or the press state, so a button covered by another
// graphic is clicked too, and no down or up events are sent.
bool UiSystem::ClickButtonAtPath(const std::string& path) {
  GameObject* o = World::Get().FindByPath(path);
  if (!o) {
    Log::Warning("click: no object at '" + path + "'");
    return false;
  }
  if (!o->activeInHierarchy()) {
    Log::Warning("click: '" + path + "' is inactive");
    return false;
  }
  Button* button = o->Get<Button>();
  if (!button) {
    Log::Warning("click: no button at '" + path + "'");
    return false;
  }
  // A button that is present but not clickable gives false without a warning line.
  if (!button->interactable || !button->isActiveAndEnabled()) return false;
  World::Get().Guarded(button, "onClick", [&] { button->Click(); });
  return true;
}

}  // namespace platform
