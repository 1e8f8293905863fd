// ImageSingleFadeInOutEffect: its one fade routine. Depends on platform/ui.
// Main thread.
#include "effects/ImageSingleFadeInOutEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"

using platform::Color;
using platform::WaitFrame;

void ImageSingleFadeInOutEffect::OnActivation() {
  image = Get<platform::Image>();
  StartRoutine("FadeInAndOut", FadeInAndOut());
}

platform::Routine ImageSingleFadeInOutEffect::FadeInAndOut() {
  // Alpha is counted in this local copy, not read back from the image, so the routine runs to its
  // end even without one. At 0.01 a frame that takes about 90 frames up and 89 down.
  Color c = image ? image->color : Color();
  c.a = 0;
  do {
    c.a += speed;
    if (image) image->color = c;
    co_await WaitFrame{};
  } while (c.a < 0.9f);
  while (c.a > 0.01f) {
    c.a -= speed;
    if (image) image->color = c;
    co_await WaitFrame{};
  }
  gameObject().SetActive(false);
}
