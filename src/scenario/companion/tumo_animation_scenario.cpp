/*
 * Turns the name of a composite animation into what its row in the mixing table lists: layered
 * animations, items in slots, slot alphas, a skin and points for the bones. MixAnimation hands
 * these to the methods of its base class, and Complete follows a finished composite with the next
 * one by starting another scenario of the same class, unless something has started meanwhile.
 */
#include "scenario/companion/tumo_animation_scenario.h"

#include "scenario/companion/skeleton_extensions.h"
#include "scenario/companion/tumo_mixing_table.h"

namespace scenario {

REGISTER_TYPE(TumoMixingTable);

const TumoMixingTable& TumoMixingTable::Get()
{
    return *Assets::Load<TumoMixingTable>("characters/tumo/mixing");
}

void TumoAnimationScenario::MixAnimation(const Name& animation)
{
    const std::optional<AnimationTumo> composite = ParseEnum<AnimationTumo>(animation);
    if (!composite) {
        Log::Error("Tumo has no animation '{}'", animation.Text());
        return;
    }
    const auto& rows = TumoMixingTable::Get().Rows;
    const auto found = rows.find(*composite);
    // Unlike an unknown name, a composite without a row is no error, so nothing is logged.
    if (found == rows.end())
        return;

    using Names = TumoSkeletonExtensions;
    const TumoMixingTable::Row& row = found->second;
    for (const AnimationTumoBase layer : row.Layers)
        AppendAnimation({.AnimationName = layer});
    SetPrimaryAnimationTrack(row.Primary);
    for (const auto& [slot, item] : row.Items)
        ShowAttachment(Names::GetItemSlotName(slot), Names::GetItemAttachmentName(item.Value), item.Delay);
    for (const auto& [slot, alpha] : row.Alphas)
        ChangeSlotVisibility(Names::GetItemSlotName(slot), alpha);
    if (row.Skin)
        SetSkin(Names::GetSkinName(row.Skin->Value), row.Skin->Delay);
    OverrideBone(SkeletonControllerType::Eyes, row.Eyes, row.Fade);
    OverrideBone(SkeletonControllerType::Head, row.Head, row.Fade);
    OverrideBone(SkeletonControllerType::Hand, row.Hand, row.Fade);
}

// A row without a point leaves that bone alone. One fade serves both ways, 0.3 unless the row says
// otherwise.
void TumoAnimationScenario::OverrideBone(SkeletonControllerType type, std::optional<Vec2> point, float fade)
{
    if (point)
        InitBone(type, {.TargetPoint = WithZ(*point), .FadeInDuration = fade, .FadeOutDuration = fade});
}

void TumoAnimationScenario::Complete(const Name& nextAnimation)
{
    // Completing may start this very step again, or another composite: the transition must not replace either.
    const unsigned start = StartNumber();
    MixedSkeletonAnimationScenario::Complete(nextAnimation);
    // The count gives away a start made while completing: noted as 5 and now 6, it means that
    // something newer is playing, and the transition is dropped.
    if (nextAnimation.IsEmpty() ||
        SpineExtensions::GetMixAnimationDataContainer(SkeletonAnimation())->StartCount != start)
        return;
    TumoAnimationScenarioData next{.SkeletonAnimation = SkeletonAnimation(), .AnimationName = nextAnimation};
    Make<TumoAnimationScenario>(std::move(next))->StartScenario({});
}

} // namespace scenario
