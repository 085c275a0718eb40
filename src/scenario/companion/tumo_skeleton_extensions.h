#pragma once

#include "scenario/companion/animation_tumo.h"

namespace scenario {

ENUM(TumoItemSlotType, ITEMS_1, ITEMS_2, ITEMS_3, ITEMS_4, ITEMS_5);

ENUM(TumoItemAttachmentType, ITEMS_bean, ITEMS_red_ball, ITEMS_bean2, ITEMS_cookie_part, ITEMS_spoon, ITEMS_snowball,
     ITEMS_basket_1, ITEMS_basket_2, ITEMS_bean_1, ITEMS_blueberries, ITEMS_basket_halloween, ITEMS_Malina, ITEMS_Mango,
     ITEMS_Pandle, ITEMS_kiwi, ITEMS_umbrella_1, ITEMS_umbrella_2, ITEMS_umbrella_3, ITEMS_umbrella_4, ITEMS_pear,
     ITEMS_tubule, ITEMS_glass, ITEMS_ring, ITEMS_lamp, ITEMS_watering_can, ITEMS_feather, ITEMS_stick, ITEMS_CakeBox);

/// Outfits, worn over a base skin.
ENUM(TumoSkinType, Beach, Bicycle, Coat, Cook, Cosmos, Diving, GreenFoots, Headphones, Sunglasses, Sweater, Winter);

/// The bones that a character looks and points at.
ENUM(SkeletonControllerType, Eyes, Head, Hand);

/// What Tumo's rig calls these things, and how long he takes from one composite animation to the next.
class TumoSkeletonExtensions {
public:
    static constexpr float DefaultAnimationMixDuration = 0.2f;

    static std::string GetItemSlotName(TumoItemSlotType slot);
    static std::string GetItemAttachmentName(TumoItemAttachmentType item);
    static std::string GetSkeletonControllerName(SkeletonControllerType controller);
    static std::string GetSkinName(TumoSkinType outfit);
    static float GetAnimationMixDuration(const engine::Name& current, const engine::Name& next);
};

} // namespace scenario
