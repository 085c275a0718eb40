#pragma once

#include "scenario/companion/slot_setters.h"
#include "toolkit/draggable/draggable_object.h"

namespace toolkit {

/// What the two skeleton variants share: they fade through their slots, when the scene names some.
class DraggableSkeleton : public DraggableObject {
protected:
    bool CanFade() const override { return _slotVisibility != nullptr; }
    void Fade(float alpha, float duration) override;

private:
    scenario::SlotVisibility* _slotVisibility = nullptr;

    FIELDS(DraggableObject, _slotVisibility)
};

/// Draws with the first skeleton on or below its node.
class DraggableSpineAnimation : public DraggableSkeleton {
public:
    SkeletonRenderer* SpineAnimator() const { return GetNode()->FindBelow<SkeletonRenderer>(Inactive::Include); }

    /// Makes it interactive and restores its order, and leaves it where it is.
    void ResetObject() override;

protected:
    void Initialize() override;
};

/// Draws with the skeleton pieces on and below its node.
class DraggableSpineSlot : public DraggableSkeleton {
public:
    /// Restores the orders alone.
    void ResetObject() override { RestoreOrders(); }

protected:
    void Initialize() override { SetPieces(GetNode()->FindAllBelow<SkeletonPiece>()); }
};

} // namespace toolkit
