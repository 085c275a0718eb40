/*
 * Keeps a character and its mirrored twin in step: walks, reactions and dances go to both
 * skeletons with the same animation and character type. Creation finds the parts and leaves the
 * component disabled, and enabling lines the twin up before any play. One flag, raised in React
 * and lowered when the character's own animation ends, stops reactions from overlapping.
 */
#include "content/farm/dog/reflecting_object.h"

#include "scenario/steps/flow_steps.h"

namespace content::dog {

REGISTER_TYPE(AnimalReflectingObject);
REGISTER_TYPE(TumoReflectingObject);

void ReflectingObject::OnCreate()
{
    SkeletonFor(*this, _animator);
    _collider = GetNode()->Attached<Collider2D>();
    if (!_collider)
        throw std::invalid_argument("a reflected character needs a 2D collider");
    // Comes last because OnEnable reads the skeleton and the collider found above.
    SetEnabled(false);
}

void ReflectingObject::OnEnable()
{
    Reflection()->SetPosition(GetNode()->Position());
    _reflectionAnimator->SetSkeletonScaleX(_animator->SkeletonScale().x);
    _collider->SetEnabled(true);
}

IGameScenario* ReflectingObject::Walk(Vec3 point)
{
    Reflection()->SetPosition(GetNode()->Position());
    // Capturing by reference holds here, since both calls are made before Walk returns.
    const auto walkOf = [&](SkeletonRenderer* figure) {
        return Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{.Target = figure,
                                                                   .Point = point,
                                                                   .StartAnimation = {WalkAnimation(), CharacterType()},
                                                                   .EndAnimation = IdleAnimation(),
                                                                   .Speed = _walkingSpeed,
                                                                   .NormalSpeed = _walkingSpeed,
                                                                   .WaitForEnd = true});
    };
    return Make<SequenceScenario>(SequenceScenarioData().Append(walkOf(_animator)).Join(walkOf(_reflectionAnimator)));
}

void ReflectingObject::Tap()
{
    // Asked before React, which raises the flag: the other way round, the sound would never play.
    if (_tapSound && !_isPlayingReaction)
        _tapSound->Play();
    React(TapAnimation());
}

void ReflectingObject::React(const Name& animation)
{
    if (std::exchange(_isPlayingReaction, true))
        return;
    const AnimationId reaction{animation, CharacterType()};
    PlayAnimationOnce(_reflectionAnimator, reaction, IdleAnimation());
    // Just the character's animation carries the callback, so the flag falls once for the pair.
    PlayAnimationOnce(_animator, reaction, IdleAnimation(), [this] { _isPlayingReaction = false; });
}

void ReflectingObject::Dance()
{
    for (SkeletonRenderer* figure : {_animator, _reflectionAnimator})
        LoopAnimation(figure, {DanceAnimation(), CharacterType()});
}

} // namespace content::dog
