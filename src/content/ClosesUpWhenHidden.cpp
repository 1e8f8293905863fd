// ClosesUpWhenHidden: keeps the places the card was built with and, each
// frame, sets the rows below and the plate from them by the optional rows'
// own active flags. Main thread only.
#include "content/ClosesUpWhenHidden.h"

#include <algorithm>

#include "content/OrientationLayout.h"
#include "platform/ui/Canvas.h"

namespace content {

using namespace platform;

void ClosesUpWhenHidden::OnActivation() {
  if (!placed_) {
    placed_ = true;
    for (const Fold& fold : folds)
      for (const Ref<RectTransform>& rt : fold.below)
        if (rt && std::find(moved_.begin(), moved_.end(), rt) == moved_.end()) {
          moved_.push_back(rt);
          builtY_.push_back(rt->anchoredPosition.y);
        }
    if (auto* plate = Get<RectTransform>()) plateSize_ = plate->sizeDelta, plateAt_ = plate->anchoredPosition;
  }
  LateEveryFrame();
}

void ClosesUpWhenHidden::LateEveryFrame() {
  if (!placed_) return;
  std::vector<float> shift(moved_.size(), 0);
  float plateShift = 0;
  for (const Fold& fold : folds) {
    if (!fold.row || fold.row->activeSelf()) continue;
    plateShift += fold.by;
    for (const Ref<RectTransform>& rt : fold.below)
      if (auto at = std::find(moved_.begin(), moved_.end(), rt); at != moved_.end())
        shift[at - moved_.begin()] += fold.by;
  }
  for (size_t i = 0; i < moved_.size(); ++i)
    if (moved_[i]) moved_[i]->anchoredPosition.y = builtY_[i] + shift[i];
  // The plate keeps its top and loses the room at its bottom.
  if (auto* plate = Get<RectTransform>()) {
    plate->sizeDelta = {plateSize_.x, plateSize_.y - plateShift};
    plate->anchoredPosition = {plateAt_.x, plateAt_.y + plateShift / 2};
  }
  if (container) {
    const Canvas* canvas = container->canvas();
    const bool wide = canvas && IsLandscapeCanvas(canvas->size());
    container->anchoredPosition.y = wide ? 0 : -plateShift / 2 * container->transform().localScale().y;
  }
}

}  // namespace content
