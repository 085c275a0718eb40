#pragma once

#include "engine/skeleton/skeleton_renderer.h"

namespace content::goose {

using namespace engine;

/// The thirteen animals of the farm who stand together in the field for the last two games.
struct FarmAnimals {
    SkeletonRenderer* Goose = nullptr;
    SkeletonRenderer* Hen = nullptr;
    SkeletonRenderer* Cat = nullptr;
    SkeletonRenderer* Dog = nullptr;
    SkeletonRenderer* Cow = nullptr;
    SkeletonRenderer* Pig = nullptr;
    SkeletonRenderer* Mouse = nullptr;
    SkeletonRenderer* Horse = nullptr;
    SkeletonRenderer* Donkey = nullptr;
    SkeletonRenderer* Duck = nullptr;
    SkeletonRenderer* Goat = nullptr;
    SkeletonRenderer* Sheep = nullptr;
    SkeletonRenderer* Rooster = nullptr;

    /// In the order above.
    std::vector<SkeletonRenderer*> All() const
    {
        return {Goose, Hen, Cat, Dog, Cow, Pig, Mouse, Horse, Donkey, Duck, Goat, Sheep, Rooster};
    }

    RECORD_FIELDS(Required(Goose), Required(Hen), Required(Cat), Required(Dog), Required(Cow), Required(Pig),
                  Required(Mouse), Required(Horse), Required(Donkey), Required(Duck), Required(Goat), Required(Sheep),
                  Required(Rooster))
};

} // namespace content::goose
