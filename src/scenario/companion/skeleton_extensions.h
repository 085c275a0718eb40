#pragma once

#include "scenario/companion/controller_override.h"

namespace scenario {

/// Remembers which composite animation its skeleton last began.
class MixAnimationDataContainer : public Component {
public:
    MixAnimationDataContainer() { SkipFrameHooks(); }

    std::string CurrentAnimation;
    /// Counts the composites begun, which tells two of the same name apart.
    unsigned StartCount = 0;
};

using SpineMaskInteraction = MaskInteraction;

/// Lets a skeleton take part in masking.
class SpineEffectsImplementer : public Component {
public:
    SpineEffectsImplementer() { SkipFrameHooks(); }

    SpineMaskInteraction GetMaskInteraction() const { return Attached<SkeletonRenderer>()->GetMaskInteraction(); }
    void SetMaskInteraction(SpineMaskInteraction interaction);

private:
    void OnCreate() override { SetMaskInteraction(_startMaskInteraction); }

    SpineMaskInteraction _startMaskInteraction = SpineMaskInteraction::None;

    FIELDS(Component, _startMaskInteraction)
};

/// Short ways to the components that go with a skeleton. They live on its node, and so end with its scene.
class SpineExtensions {
public:
    // These two add the component when it is missing.
    static SpineControllerOverride* GetSpineControllerOverride(SkeletonRenderer* skeleton);
    static MixAnimationDataContainer* GetMixAnimationDataContainer(SkeletonRenderer* skeleton);

    static std::string GetCurrentMixAnimation(SkeletonRenderer* skeleton, const Name& fallback = {});
    static void SetCurrentMixAnimation(SkeletonRenderer* skeleton, const Name& animation);
    static void SetMaskInteraction(SkeletonRenderer* skeleton, SpineMaskInteraction interaction);
    /// Warns when the skeleton has no `ShadowAttachmen`.
    static void SetShadowVisibility(SkeletonRenderer* skeleton, bool visible);
};

} // namespace scenario
