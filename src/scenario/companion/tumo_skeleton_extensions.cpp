/*
 * Translates enumerators into the names that the rig uses, and looks up how long the mix from one
 * composite animation to another takes. Attachments, skins and controllers are found by using the
 * enumerator's value as an index into an array, whereas slots go by the enumerator's own name. Mix
 * times come from a short list of ordered pairs, with a default for the rest.
 */
#include "scenario/companion/tumo_skeleton_extensions.h"

#include <array>

namespace scenario {
namespace {

// These three are in the order of their enumerations.
constexpr std::array ItemAttachmentTypesMap{
    "ITEMS/bean",
    "ITEMS/red ball",
    "ITEMS/bean2",
    "ITEMS/cookie part",
    "ITEMS/spoon",
    "ITEMS/snowball",
    "ITEMS/basket 1",
    "ITEMS/basket 2",
    "ITEMS/bean 1",
    "ITEMS/blueberries",
    "ITEMS/basket_halloween",
    "ITEMS/Malina",
    "ITEMS/Mango",
    "ITEMS/Pandle",
    "ITEMS/kiwi",
    "ITEMS/umbrella 1",
    "ITEMS/umbrella 2",
    "ITEMS/umbrella 3",
    "ITEMS/umbrella 4",
    "ITEMS/pear",
    "ITEMS/tubule",
    "ITEMS/glass",
    "ITEMS/ring",
    "ITEMS/lamp",
    "ITEMS/watering can",
    "ITEMS/feather",
    "ITEMS/stick",
    "ITEMS/CakeBox",
};
// Sunglasses, for one, has the value 8 and finds _Sunglasses(ON_Slot) at index 8. An enumerator
// inserted without its text at the same place would shift the names of those after it.
constexpr std::array SkinTypesMap{
    "_Beach",       "_Bicycle",    "_Coat",
    "_Cook",        "_Cosmos",     "_Diving",
    "_Green_Foots", "_Headphones", "_Sunglasses(ON_Slot)",
    "_Sweater",     "_Winter",
};
constexpr std::array SkeletonControllerTypesMap{"EYES_CONTROLLER", "HEAD_EYES_CONTROLLER", "HAND_CONTROLLER"};

struct AnimationTransitionDescriptor {
    AnimationTumo Current;
    AnimationTumo Next;
    float MixDuration;
};

// A pair holds in one direction only: Walk to Idle takes 0.1, but Idle to Walk is not listed and
// takes the default 0.2.
constexpr AnimationTransitionDescriptor CustomMixMap[] = {
    {AnimationTumo::Sit_Feather_Take, AnimationTumo::Sit_Feather_Talk, 0.2f},
    {AnimationTumo::Walk, AnimationTumo::Idle, 0.1f},
    {AnimationTumo::Idle, AnimationTumo::Idle_Surprise, 0.4f},
    {AnimationTumo::Sit_Glass, AnimationTumo::Sit_Glass_Talk, 0.1f},
    {AnimationTumo::Sit_Glass_Talk, AnimationTumo::Sit_Glass, 0.1f},
    {AnimationTumo::Win, AnimationTumo::Walk, 0.4f},
    {AnimationTumo::Sit, AnimationTumo::Walk, 0.4f},
    {AnimationTumo::Idle_Look_Bottom_Talk, AnimationTumo::Idle, 0.5f},
    {AnimationTumo::Idle, AnimationTumo::Idle, 0.5f},
    {AnimationTumo::Lie, AnimationTumo::Idle, 0.5f},
    {AnimationTumo::Walk, AnimationTumo::Idle_Surprise, 0.5f},
};

} // namespace

std::string TumoSkeletonExtensions::GetItemSlotName(TumoItemSlotType slot)
{
    // Renaming an enumerator changes the slot that is looked up.
    return engine::NameOf(slot);
}

std::string TumoSkeletonExtensions::GetItemAttachmentName(TumoItemAttachmentType item)
{
    // A value past the end of the array, such as a new last enumerator without its text, makes
    // at() throw std::out_of_range.
    return ItemAttachmentTypesMap.at(static_cast<size_t>(item));
}

std::string TumoSkeletonExtensions::GetSkeletonControllerName(SkeletonControllerType controller)
{
    return SkeletonControllerTypesMap.at(static_cast<size_t>(controller));
}

std::string TumoSkeletonExtensions::GetSkinName(TumoSkinType outfit)
{
    return SkinTypesMap.at(static_cast<size_t>(outfit));
}

float TumoSkeletonExtensions::GetAnimationMixDuration(const engine::Name& current, const engine::Name& next)
{
    for (const AnimationTransitionDescriptor& transition : CustomMixMap) {
        // Compared as text, so a name that is no composite matches no pair and gets the default.
        if (current.Text() == engine::NameOf(transition.Current) && next.Text() == engine::NameOf(transition.Next))
            return transition.MixDuration;
    }
    return DefaultAnimationMixDuration;
}

} // namespace scenario
