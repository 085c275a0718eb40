/*
 * An object slides out of a place's hiding point to its showing point and later back. The place is
 * employed from the start of Show to the end of Hide, and Show makes the object selectable only
 * when it has fully arrived. Reactions decide when the callback that hides it runs.
 */
#include "templates/catch_in_hole/hiding_object.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "scenario/steps/skeleton_steps.h"

namespace templates {

int HidingPlace::FlipDirection() const
{
    // A direction other than 0 is fixed; 0 draws a new side at each call.
    if (_flipDirection != 0)
        return _flipDirection;
    return Random::Value() > 0.5f ? 1 : -1;
}

void HidingObject::CheckFields() const
{
    // SlideTo divides by this speed.
    if (_movingSpeed <= 0)
        throw std::invalid_argument("without a moving speed it never comes out");
}

void HidingObject::Show(HidingPlace* placeToShow, Action onComplete)
{
    // Here onComplete is dropped without being called.
    if (!placeToShow || placeToShow->IsEmployed)
        return;
    _currentHidingPlace = placeToShow;
    placeToShow->IsEmployed = true;
    SetSortingOrder(placeToShow->HiddenObjectOrder());
    SetFlip(placeToShow->FlipDirection());
    PrepareToShow();

    // Has to come before SlideTo, which measures the distance from where the object is now.
    GetNode()->SetPosition(placeToShow->HidingPosition());
    SlideTo(placeToShow->ShowingPosition()).OnComplete([this, onComplete = std::move(onComplete)] {
        IsAvailableForSelection = true;
        if (onComplete)
            onComplete();
    });
}

void HidingObject::Hide(Action onComplete)
{
    IsAvailableForSelection = false;
    SlideTo(_currentHidingPlace->HidingPosition()).OnComplete([this, onComplete = std::move(onComplete)] {
        // Freed before the callback, which may therefore use the place again.
        _currentHidingPlace->IsEmployed = false;
        if (onComplete)
            onComplete();
    });
}

Tween HidingObject::SlideTo(Vec3 position)
{
    // A distance of 6 at speed 3 takes 2 seconds.
    const float seconds = glm::distance(GetNode()->Position(), position) / _movingSpeed;
    return TweenMove(this, position, seconds).SetEase(Ease::Linear);
}

void HidingObject::FoundReaction(const Action& onComplete)
{
    IsAvailableForSelection = false;
    // The callback has to run in every override: in the game it starts the hiding, and without it
    // the place would stay employed.
    onComplete();
}

void HidingSpineObject::SetFlip(int direction)
{
    Animator->SetSkeletonScaleX(static_cast<float>(direction));
    Node* figure = Animator->GetNode();
    // The x is set, not added to, so repeated flips do not add up and an unflipped figure returns
    // to 0.
    figure->SetLocalPosition(Vec2(direction < 0 ? _spineFlipOffset : 0, figure->LocalPosition().y));
}

void HidingSpineObject::PrepareToShow()
{
    scenario::LoopAnimation(Animator, IdleAnimationName);
}

void HidingSpineObject::FoundReaction(const Action& onComplete)
{
    IsAvailableForSelection = false;
    scenario::PlayAnimationOnce(Animator, FoundAnimationName, IdleAnimationName, onComplete);
}

void HidingSpineObject::NotFoundReaction(bool playReaction, const Action& onComplete)
{
    // With nothing to play, the object must still be sent back, so the callback runs at once.
    if (!playReaction || NotFoundAnimationName.Text().empty())
        return onComplete();
    scenario::PlayAnimationOnce(Animator, NotFoundAnimationName, IdleAnimationName, onComplete);
}

REGISTER_TYPE(HidingObject);
REGISTER_TYPE(HidingSpineObject);

} // namespace templates
