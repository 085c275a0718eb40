/*
 * Fades skeletons through their slots, and sets up the variant whose reset leaves place and scale
 * alone.
 */
#include "toolkit/draggable/draggable_skeletons.h"

namespace toolkit {

void DraggableSkeleton::Fade(float alpha, float duration)
{
    if (duration > 0)
        _slotVisibility->Fade(alpha, duration);
    else
        _slotVisibility->Fade(alpha);
}

void DraggableSpineAnimation::ResetObject()
{
    SetInteractive(true);
    RestoreOrders();
}

void DraggableSpineAnimation::Initialize()
{
    if (SkeletonRenderer* skeleton = SpineAnimator())
        SetPieces(std::vector{skeleton});
    // Saved at once, so that a reset has an order to restore even without SaveDefaultData.
    SaveOrders();
}

REGISTER_TYPE(DraggableSpineAnimation);
REGISTER_TYPE(DraggableSpineSlot);

} // namespace toolkit
