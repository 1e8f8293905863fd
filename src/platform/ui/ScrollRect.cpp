// ScrollRect: dragging, gliding with deceleration, elastic edges and the
// normalised position that scrollbars follow. Main thread.
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// Turns drags, glides and scrollbar moves into changes of the content's anchoredPosition. Bounds
// measures content and view in the content's parent units, Offset derives from that the shift back
// to the edges, and SetContentPosition is the one place that writes the position. The drag
// handlers place the content while dragging_ is set; otherwise LateEveryFrame springs or glides it
// by velocity. The same frame step compares the position with the previous frame's to update the
// bars and raise onValueChanged.
float& Axis(Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float AxisOf(Vec2 v, int a) { return a == 0 ? v.x : v.y; }

// Stretch past an edge: the further the pull, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float s = overStretching < 0 ? -1.0f : 1.0f;
  // Grows towards viewSize without reaching it: in a view of 1000, a pull of 100 gives about 52
  // and a pull of 1000 about 355.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * s;
}

// A critically damped spring towards `target` that takes about `smoothTime`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) and stays within 0..1 for x >= 0, so a long frame cannot make the spring
  // diverge.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = 0;
  }
  return out;
}

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return Get<RectTransform>();
}

float ScrollRect::ParentScaleX() const {
  Transform* parent = content ? content->transform().parent() : nullptr;
  float s = parent ? UiFrame::Of(parent->gameObject()).scale.x : 1;
  // Callers divide by this, so a parent scaled to zero counts as 1.
  return s != 0 ? s : 1;
}

float ScrollRect::ParentScaleY() const {
  Transform* parent = content ? content->transform().parent() : nullptr;
  float s = parent ? UiFrame::Of(parent->gameObject()).scale.y : 1;
  return s != 0 ? s : 1;
}

// Needs content set; callers check. Dividing by the parent's scale gives the units of
// anchoredPosition. Both rectangles keep the same origin, so differences between them can be added
// to the position directly.
void ScrollRect::Bounds(Rect& cb, Rect& vb) const {
  RectTransform* view = View();
  Rect c = content->CanvasRect();
  Rect v = view ? view->CanvasRect() : c;
  float sx = ParentScaleX(), sy = ParentScaleY();
  cb = {c.x / sx, c.y / sy, c.width / sx, c.height / sy};
  vb = {v.x / sx, v.y / sy, v.width / sx, v.height / sy};
  // Content smaller than the view counts as the view's size, kept at its pivot.
  Vec2 pivot = content->pivot;
  // View 0..100, content 0..40, pivot 0.5: the content counts as -30..70, so Offset asks for +30
  // and it rests centred at 30..70. With pivot 0 it would rest at the left edge.
  if (cb.width < vb.width) {
    float excess = vb.width - cb.width;
    cb.x -= excess * pivot.x;
    cb.width = vb.width;
  }
  if (cb.height < vb.height) {
    float excess = vb.height - cb.height;
    cb.y -= excess * pivot.y;
    cb.height = vb.height;
  }
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
  Vec2 offset{};
  if (!content || movementType == MovementType::Unrestricted) return offset;
  Rect cb, vb;
  Bounds(cb, vb);
  for (int a = 0; a < 2; ++a) {
    if (!(a == 0 ? horizontal : vertical)) continue;
    float min = (a == 0 ? cb.xMin() : cb.yMin()) + AxisOf(delta, a);
    float max = (a == 0 ? cb.xMax() : cb.yMax()) + AxisOf(delta, a);
    float minOffset = (a == 0 ? vb.xMin() : vb.yMin()) - min;
    float maxOffset = (a == 0 ? vb.xMax() : vb.yMax()) - max;
    // Bounds makes the content at least as large as the view, so it cannot fall short at both
    // edges at once. The tolerance keeps rounding noise from starting the spring.
    if (minOffset < -0.001f)
      Axis(offset, a) = minOffset;
    else if (maxOffset > 0.001f)
      Axis(offset, a) = maxOffset;
  }
  return offset;
}

Vec2 ScrollRect::normalizedPosition() const {
  if (!content) return {};
  Rect cb, vb;
  Bounds(cb, vb);
  Vec2 out;
  for (int a = 0; a < 2; ++a) {
    float hidden = (a == 0 ? cb.width - vb.width : cb.height - vb.height);
    float gap = a == 0 ? vb.xMin() - cb.xMin() : vb.yMin() - cb.yMin();
    // With content 300 wide, a view of 100 and a gap of 50, this is 50 / 200 = 0.25. Past an edge
    // the result leaves 0..1; with nothing hidden the division is avoided.
    Axis(out, a) = hidden <= 0.001f ? (gap > 0.001f ? 1.0f : 0.0f) : gap / hidden;
  }
  return out;
}

void ScrollRect::normalizedPosition(Vec2 p) {
  if (!content) return;
  Rect cb, vb;
  Bounds(cb, vb);
  Vec2 pos = content->anchoredPosition;
  pos.x += (vb.xMin() - p.x * (cb.width - vb.width)) - cb.xMin();
  pos.y += (vb.yMin() - p.y * (cb.height - vb.height)) - cb.yMin();
  SetContentPosition(pos);
  velocity = {};
}

void ScrollRect::ScrollIntoView(const RectTransform& target) {
  RectTransform* view = View();
  if (!content || !view) return;
  const Rect t = target.CanvasRect(), v = view->CanvasRect();
  // The shift in canvas units that fits the target's span into the view's.
  auto fit = [](float tMin, float tMax, float vMin, float vMax) {
    if (tMax - tMin > vMax - vMin || tMax > vMax) return vMax - tMax;  // too tall: its top edge shows
    return tMin < vMin ? vMin - tMin : 0.0f;
  };
  Vec2 pos = content->anchoredPosition;
  pos.x += fit(t.xMin(), t.xMax(), v.xMin(), v.xMax()) / ParentScaleX();
  pos.y += fit(t.yMin(), t.yMax(), v.yMin(), v.yMax()) / ParentScaleY();
  SetContentPosition(pos);
  // A second step, because Offset reads the content's current rectangle: the first move must be
  // stored before it can be pulled back to the edges.
  SetContentPosition(content->anchoredPosition + Offset({}));
  velocity = {};
}

// Needs content set. A locked axis keeps its current value, so callers may compute both axes
// freely.
void ScrollRect::SetContentPosition(Vec2 p) {
  if (!horizontal) p.x = content->anchoredPosition.x;
  if (!vertical) p.y = content->anchoredPosition.y;
  content->anchoredPosition = p;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (content) {
    dragging_ = true;
    // From where the press began, so the content keeps to the finger
    // through the drag threshold.
    pointerStart_ = e.pressPosition;
    contentStart_ = content->anchoredPosition;
  }
  onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (content && dragging_) {
    Vec2 moved = e.position - pointerStart_;
    // Worked out from the start of the drag rather than added up per event, so the edge resistance
    // below does not accumulate.
    Vec2 pos = contentStart_ + Vec2{moved.x / ParentScaleX(), moved.y / ParentScaleY()};
    Vec2 offset = Offset(pos - content->anchoredPosition);
    pos += offset;
    if (movementType == MovementType::Elastic) {
      Rect cb, vb;
      Bounds(cb, vb);
      // The offset has already put the content at the edge; this lets it out again by the damped
      // part of the pull.
      if (offset.x != 0) pos.x -= RubberDelta(offset.x, vb.width);
      if (offset.y != 0) pos.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentPosition(pos);
  }
  onDrag.Invoke(e);
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
  // The velocity stays as measured, and LateEveryFrame glides on from it.
  dragging_ = false;
  onEndDrag.Invoke(e);
}

void ScrollRect::OnActivation() {
  // The next frame then refreshes the bars without raising onValueChanged or measuring speed from
  // an outdated position.
  havePrevious_ = false;
  if (Scrollbar* h = horizontalScrollbar.get())
    h->onValueChanged.AddListener(Action<float>(this, &ScrollRect::OnHorizontalBar));
  if (Scrollbar* v = verticalScrollbar.get())
    v->onValueChanged.AddListener(Action<float>(this, &ScrollRect::OnVerticalBar));
}

void ScrollRect::OnDeactivation() {
  dragging_ = false;
  velocity = {};
  if (Scrollbar* h = horizontalScrollbar.get())
    h->onValueChanged.RemoveListener(Action<float>(this, &ScrollRect::OnHorizontalBar));
  if (Scrollbar* v = verticalScrollbar.get())
    v->onValueChanged.RemoveListener(Action<float>(this, &ScrollRect::OnVerticalBar));
}

// Reads the other axis back so that it stays put; the setter also ends any glide.
void ScrollRect::OnHorizontalBar(float v) { normalizedPosition({v, normalizedPosition().y}); }

void ScrollRect::OnVerticalBar(float v) { normalizedPosition({normalizedPosition().x, v}); }

void ScrollRect::UpdateScrollbars() {
  Vec2 n = normalizedPosition();
  if (Scrollbar* h = horizontalScrollbar.get()) h->SetValueWithoutNotify(n.x);
  if (Scrollbar* v = verticalScrollbar.get()) v->SetValueWithoutNotify(n.y);
}

void ScrollRect::LateEveryFrame() {
  if (!content) return;
  const float dt = Time::deltaTime();
  if (!dragging_ && dt > 0) {
    Vec2 offset = Offset({});
    if (offset != Vec2{} || velocity != Vec2{}) {
      Vec2 pos = content->anchoredPosition;
      for (int a = 0; a < 2; ++a) {
        float& v = Axis(velocity, a);
        if (!(a == 0 ? horizontal : vertical)) {
          v = 0;
          continue;
        }
        float off = AxisOf(offset, a);
        if (movementType == MovementType::Elastic && off != 0) {
          // The velocity doubles as the spring's speed, so a glide that crosses an edge runs into
          // the spring without a jump.
          Axis(pos, a) = SmoothDamp(AxisOf(pos, a), AxisOf(pos, a) + off, v, elasticity, dt);
          if (std::fabs(v) < 1) v = 0;
        } else if (inertia) {
          // The power of dt makes the slowing independent of frame rate: at 0.135, a speed of 1000
          // falls to 135 after one second, however many frames that takes.
          v *= std::pow(decelerationRate, dt);
          if (std::fabs(v) < 1) v = 0;
          Axis(pos, a) += v * dt;
        } else {
          v = 0;
        }
      }
      // Tests the proposed position before it is stored, so no frame shows the content past an
      // edge.
      if (movementType == MovementType::Clamped) pos += Offset(pos - content->anchoredPosition);
      SetContentPosition(pos);
    }
  }
  Vec2 now = content->anchoredPosition;
  if (dragging_ && inertia && dt > 0 && havePrevious_) {
    Vec2 measured = (now - previousPosition_) / dt;
    // At 60 frames per second each frame blends in a sixth of the measured speed. Holding still
    // before release therefore lets the velocity die away.
    float k = std::min(1.0f, dt * 10);
    velocity = velocity + (measured - velocity) * k;
    if (!horizontal) velocity.x = 0;
    if (!vertical) velocity.y = 0;
  }
  if (!havePrevious_ || now != previousPosition_) {
    UpdateScrollbars();
    if (havePrevious_) onValueChanged.Invoke(normalizedPosition());
  }
  // Holds the position read before the listeners ran, so a move made by one of them is noticed
  // next frame.
  previousPosition_ = now;
  havePrevious_ = true;
}

std::optional<Rect> ScrollRect::ClipOf(const Component& g) {
  if (alive_ == 0) return std::nullopt;
  for (const Transform* t = &g.transform(); t; t = t->parent()) {
    auto* scroll = t->gameObject().Get<ScrollRect>();
    if (!scroll || !scroll->isActiveAndEnabled() || !scroll->content) continue;
    // It holds g only if its content lies on the way from g up to here.
    bool holds = false;
    for (const Transform* u = &g.transform(); u && u != t; u = u->parent())
      holds = holds || u == &scroll->content->transform();
    // A scrollbar beside the content, for instance, is not clipped by this view, and the search
    // goes on upwards.
    if (!holds) continue;
    const RectTransform* view = scroll->viewport ? scroll->viewport.get() : t->gameObject().Get<RectTransform>();
    if (view) return view->CanvasRect();
  }
  return std::nullopt;
}

}  // namespace platform
