// ClosesUpWhenHidden: keeps the places the card was built with and, each
// frame, sets the rows below and the plate from them by the row's own active
// flag. Main thread only.
#include "content/ClosesUpWhenHidden.h"

namespace content {

using namespace platform;

void ClosesUpWhenHidden::OnActivation() {
  if (!placed_) {
    placed_ = true;
    for (const Ref<RectTransform>& rt : below) belowY_.push_back(rt ? rt->anchoredPosition.y : 0);
    if (auto* plate = Get<RectTransform>()) plateSize_ = plate->sizeDelta, plateAt_ = plate->anchoredPosition;
  }
  LateEveryFrame();
}

void ClosesUpWhenHidden::LateEveryFrame() {
  if (!placed_) return;
  const float shift = row && !row->activeSelf() ? by : 0;
  for (size_t i = 0; i < below.size() && i < belowY_.size(); ++i)
    if (below[i]) below[i]->anchoredPosition.y = belowY_[i] + shift;
  // The plate keeps its top and loses the room at its bottom.
  if (auto* plate = Get<RectTransform>()) {
    plate->sizeDelta = {plateSize_.x, plateSize_.y - shift};
    plate->anchoredPosition = {plateAt_.x, plateAt_.y + shift / 2};
  }
}

}  // namespace content
