/*
 * Hands a game's calls on to a draggable object, looked up afresh for each call, which does the
 * work and keeps the state.
 */
#include "toolkit/draggable/draggable_item.h"

namespace toolkit {

DraggableObject* DraggableItem::DraggableComponent() const
{
    return _draggableComponent ? _draggableComponent : Attached<DraggableObject>();
}

void DraggableItem::ShakeScale(float duration, float value, Action onComplete, DraggableObject::ShakeFlags flags) const
{
    DraggableComponent()->ShakeScale(duration, value, std::move(onComplete), flags);
}

void DraggableItem::Pulse(float value, float duration, int vibrato) const
{
    DraggableComponent()->PunchScale(value, duration, {}, vibrato);
}

void DraggableItem::ReturnToStartPosition(Action onComplete, float movingSpeed) const
{
    DraggableComponent()->ReturnToStartPosition(std::move(onComplete), movingSpeed);
}

void DraggableItem::Tap()
{
    constexpr float seconds = 0.4f;
    constexpr float strength = 0.4f;
    // With no flags set, this gives way to a shake or punch still running.
    ShakeScale(seconds, strength);
}

void DraggableItem::CheckFields() const
{
    // The other methods follow this pointer without testing it, so it has to be found here first.
    if (!DraggableComponent())
        throw std::invalid_argument("it needs a draggable object, on its node or as its draggableComponent");
}

} // namespace toolkit
