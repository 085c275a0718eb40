#pragma once

#include "engine/core/enum.h"

namespace engine {

ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
     OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
     InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The share of the way covered at the share `time` of the duration: exactly 0 at 0 and exactly 1 at 1.
/// The back and elastic eases leave that range in between.
float Eased(Ease ease, float time);

} // namespace engine
