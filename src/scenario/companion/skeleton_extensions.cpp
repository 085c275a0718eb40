/*
 * Keeps extra state for a skeleton in components on its own node, and reaches them through static
 * helpers. The helpers for overrides, the current composite and masking add their component on
 * first use, so a caller need not prepare the node; the shadow has to be there already.
 */
#include "scenario/companion/skeleton_extensions.h"

#include "scenario/companion/slot_setters.h"

namespace scenario {

REGISTER_TYPE(MixAnimationDataContainer);
REGISTER_TYPE(SpineEffectsImplementer);

void SpineEffectsImplementer::SetMaskInteraction(SpineMaskInteraction interaction)
{
    // Kept for a node that is not active yet, whose creation hook is still to come.
    _startMaskInteraction = interaction;
    Attached<SkeletonRenderer>()->SetMaskInteraction(interaction);
}

SpineControllerOverride* SpineExtensions::GetSpineControllerOverride(SkeletonRenderer* skeleton)
{
    return skeleton->GetNode()->EnsureComponent<SpineControllerOverride>();
}

MixAnimationDataContainer* SpineExtensions::GetMixAnimationDataContainer(SkeletonRenderer* skeleton)
{
    return skeleton->GetNode()->EnsureComponent<MixAnimationDataContainer>();
}

std::string SpineExtensions::GetCurrentMixAnimation(SkeletonRenderer* skeleton, const Name& fallback)
{
    const std::string& current = GetMixAnimationDataContainer(skeleton)->CurrentAnimation;
    // An empty name, as before the first composite, gives the fallback.
    return current.empty() ? fallback.Text() : current;
}

void SpineExtensions::SetCurrentMixAnimation(SkeletonRenderer* skeleton, const Name& animation)
{
    MixAnimationDataContainer* container = GetMixAnimationDataContainer(skeleton);
    container->CurrentAnimation = animation.Text();
    // Goes up even when the name stays the same: beginning `Walk` twice on a new container leaves
    // one name, but a count of 2.
    ++container->StartCount;
}

void SpineExtensions::SetMaskInteraction(SkeletonRenderer* skeleton, SpineMaskInteraction interaction)
{
    skeleton->GetNode()->EnsureComponent<SpineEffectsImplementer>()->SetMaskInteraction(interaction);
}

void SpineExtensions::SetShadowVisibility(SkeletonRenderer* skeleton, bool visible)
{
    if (auto* shadow = skeleton->Attached<ShadowAttachmen>())
        shadow->SetVisible(visible);
    else
        Log::Warning("skeleton animation '{}' don't have attached ShadowAttachment", skeleton->GetNode()->GetName());
}

} // namespace scenario
