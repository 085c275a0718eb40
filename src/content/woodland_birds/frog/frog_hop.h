#pragma once

#include "content/cast/frog.h"
#include "engine/tween/tweens.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::frog {

/// A frog's hop from where it sits to `end`: it takes off, and flies along a low arc.
inline engine::Routine HopTo(engine::SkeletonRenderer* frog, engine::Vec3 end)
{
    using namespace engine;
    constexpr float TakeOffSeconds = 0.3f;
    constexpr float FlightSeconds = 1;
    constexpr float ArcHeight = 1;
    scenario::PlayAnimationOnce(frog, AnimationFrog::Jump, NameOf(AnimationFrog::Idle));
    co_await Seconds(TakeOffSeconds);
    const Vec3 start = frog->GetNode()->Position();
    const Tween flight = TweenPath(frog, {(start + end) * 0.5f + Vec3(0, ArcHeight, 0), end}, FlightSeconds);
    co_await flight;
}

} // namespace content::frog
