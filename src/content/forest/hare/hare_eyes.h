#pragma once

#include "content/cast/hare.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace content::hare {

/// The hare shuts its eyes as it waits, and opens them again: hints that its games share.
inline void CloseEyes(engine::SkeletonRenderer* hare)
{
    hare->Play(AnimationHare::Close_Eyes);
    hare->Queue(AnimationHare::Sit_Close_Eyes, {.Loop = true});
}

inline void OpenEyes(engine::SkeletonRenderer* hare)
{
    hare->Play(AnimationHare::Open_Eyes);
    hare->Queue(AnimationHare::Sit, {.Loop = true});
}

} // namespace content::hare
