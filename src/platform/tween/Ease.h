// Ease: the easing curves of the tween engine. Pure functions of a pass's
// progress; no state, no dependencies beyond <cmath>; any thread.
#pragma once

namespace platform {

/// The curve a tween's progress follows. `Linear` is the default wherever a
/// curve is not chosen. The back curves overshoot (ease-out back passes 1
/// and settles); the elastic curves oscillate around their ends.
enum class Ease {
  Linear = 0,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The eased progress for a linear progress `t` in 0..1 (values outside are
/// clamped). Every curve gives 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t);

/// "linear", "easeOutBack", ... for log lines; "unknown" for a bad value.
const char* EaseName(Ease ease);

}  // namespace platform
