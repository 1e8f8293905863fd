// HubRunner: the hub's runner picture and its placement for a tall or a wide
// canvas, switched when the canvas changes shape (a resized window), with a
// sprite drawn for the size shown. Depends on Pictures and OrientationLayout's
// notion of a wide canvas. Main thread only.
#include "content/HubRunner.h"

#include "content/ContentKit.h"
#include "content/OrientationLayout.h"
#include "content/Pictures.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace content {

using namespace platform;

namespace {

constexpr float kTallWidth = 210, kWideWidth = 520;

/// In a tall window: left of the level number and the play button.
constexpr UiPlace kTall{.size = {kTallWidth, kTallWidth* kHubRunnerAspect.y / kHubRunnerAspect.x},
                        .offset = {-425, 130}};
/// In a wide window: the middle of the band between the canvas's left edge
/// and the hub's 1080-unit column (a quarter across, less a quarter column).
constexpr UiPlace kWide{.anchor = {0.25f, 0.5f},
                        .size = {kWideWidth, kWideWidth* kHubRunnerAspect.y / kHubRunnerAspect.x},
                        .offset = {-270, 40}};

class HubRunnerLayout : public Component {
 public:
  Ref<Image> image;

  void OnStart() override { Apply(); }
  void LateEveryFrame() override { Apply(); }

 private:
  void Apply() {
    if (!image) return;
    RectTransform* rt = image->gameObject().Get<RectTransform>();
    const Canvas* canvas = rt ? rt->canvas() : nullptr;
    const bool wide = IsLandscapeCanvas(canvas ? canvas->size() : Canvas::kReferenceResolution);
    if (applied_ && wide == wide_) return;
    applied_ = true;
    wide_ = wide;
    const UiPlace& place = wide ? kWide : kTall;
    rt->anchorMin = rt->anchorMax = place.anchor;
    rt->sizeDelta = place.size;
    rt->anchoredPosition = place.offset;
    image->sprite = HubRunnerPicture(place.size.x);
  }

  bool applied_ = false, wide_ = false;
};

}  // namespace

Image& AddHubRunner(Transform& canvas) {
  Image& image = UiImage("Runner", canvas, {.place = kTall, .sprite = HubRunnerPicture(kTallWidth)});
  image.gameObject().Add<HubRunnerLayout>().image = image;
  return image;
}

}  // namespace content
