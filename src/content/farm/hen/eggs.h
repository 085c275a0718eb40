#pragma once

#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tweens.h"

namespace content::hen {

using namespace engine;

ENUM(AnimationEgg, CrashOpen, Jump, Run);

/// Shakes the eggs to draw the eye to them. An egg that is shaking already goes on as it is, and ends at its own size.
inline void ShakeEggs(const std::vector<SkeletonRenderer*>& eggs, float strength, int vibrato)
{
    constexpr float seconds = 1.5f;
    for (SkeletonRenderer* egg : eggs) {
        if (egg->IsEnabled() && !IsTweening(egg->GetNode()))
            ShakeScale(egg->GetNode(), Vec3(strength), seconds, {.Vibrato = vibrato, .Randomness = 90});
    }
}

} // namespace content::hen
