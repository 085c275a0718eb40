/*
 * Splits a mirrored character into shared behaviour and a source of animation names. The base
 * class moves both skeletons and asks virtual getters what to play; the template answers from
 * scene fields, and the two concrete types fix the kind of key and the mixer. A game enables the
 * component first, which aligns the twin, then calls the walk, reactions and dance.
 */
#pragma once

#include "engine/collision/collider.h"
#include "scenario/steps/flow_steps.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::dog {

using namespace scenario;

/// A character on the shore, with a mirrored twin in the water that does all that it does. It lies disabled until a
/// game wakes it.
class ReflectingObject : public Component {
public:
    // Relies on the scene having filled the twin's skeleton, which the field list marks as
    // required.
    Node* Reflection() const { return _reflectionAnimator->GetNode(); }

    /// Gives the walk as a step that has not started.
    IGameScenario* Walk(Vec2 point)
    {
        // The twin is realigned when the step is built, not when it starts, so a character moved
        // in between would leave its twin behind.
        Reflection()->SetPosition(GetNode()->Position());
        const AnimationId walk{WalkAnimation(), CharacterType()};
        return Make<SequenceScenario>(
            SequenceScenarioData()
                .Append(WalkStep(_animator, point, walk, IdleAnimation(), _walkingSpeed))
                .Join(WalkStep(_reflectionAnimator, point, walk, IdleAnimation(), _walkingSpeed)));
    }

    // These two are ignored while either of them plays.
    void WrongReaction() { React(WrongDecisionReaction()); }
    void Tap()
    {
        // A tap during a running reaction is silent as well as ignored. With no sound set, the
        // reaction still plays.
        if (_tapSound && !_isPlayingReaction)
            _tapSound->Play();
        React(TapAnimation());
    }

    void Dance()
    {
        for (SkeletonRenderer* figure : {_animator, _reflectionAnimator})
            LoopAnimation(figure, {DanceAnimation(), CharacterType()});
    }

protected:
    ReflectingObject() { SkipFrameHooks(); }

    virtual Name WalkAnimation() const = 0;
    virtual Name IdleAnimation() const = 0;
    virtual Name WrongDecisionReaction() const = 0;
    virtual Name DanceAnimation() const = 0;
    virtual Name TapAnimation() const = 0;
    // Paired with the walk, reaction and dance names. The idle animation is handed over as a bare
    // name, without this type.
    virtual CharacterWithMixer CharacterType() const { return CharacterWithMixer::None; }

private:
    void OnCreate() override
    {
        SkeletonFor(*this, _animator);
        _collider = GetNode()->Attached<Collider2D>();
        if (!_collider)
            throw std::invalid_argument("a reflected character needs a 2D collider");
        // Leaves the character dormant, so that the later SetEnabled(true) is what triggers
        // OnEnable.
        SetEnabled(false);
    }

    void OnEnable() override
    {
        Reflection()->SetPosition(GetNode()->Position());
        // Horizontal scale carries the facing: a character at -1 gives a twin at -1. The twin's
        // vertical scale is left alone.
        _reflectionAnimator->SetSkeletonScaleX(_animator->SkeletonScale().x);
        _collider->SetEnabled(true);
    }

    void React(const Name& animation)
    {
        // The exchange tests and claims in one go: the first call reads false and goes on, a
        // second one during play reads true and leaves.
        if (std::exchange(_isPlayingReaction, true))
            return;
        const AnimationId reaction{animation, CharacterType()};
        PlayAnimationOnce(_reflectionAnimator, reaction, IdleAnimation());
        PlayAnimationOnce(_animator, reaction, IdleAnimation(), [this] { _isPlayingReaction = false; });
    }

    SkeletonRenderer* _reflectionAnimator = nullptr;
    float _walkingSpeed = 3;
    AudioSource* _tapSound = nullptr;

    // Found in OnCreate, hence absent from the field list below.
    SkeletonRenderer* _animator = nullptr;
    Collider2D* _collider = nullptr;
    bool _isPlayingReaction = false;

    FIELDS(Component, Required(_reflectionAnimator), _walkingSpeed, _tapSound)
};

/// Takes the five animations from the scene, as names or as members of an enumeration.
template <class Key>
class ReflectingObjectWith : public ReflectingObject {
    // Key must convert implicitly to Name, as each getter returns its field directly.
    Name WalkAnimation() const override { return _walkAnimation; }
    Name IdleAnimation() const override { return _idleAnimation; }
    Name WrongDecisionReaction() const override { return _wrongDecisionReaction; }
    Name DanceAnimation() const override { return _danceAnimation; }
    Name TapAnimation() const override { return _tapAnimation; }

    Key _walkAnimation{};
    Key _idleAnimation{};
    Key _wrongDecisionReaction{};
    Key _danceAnimation{};
    Key _tapAnimation{};

    FIELDS(ReflectingObject, _walkAnimation, _idleAnimation, _wrongDecisionReaction, _danceAnimation, _tapAnimation)
};

class AnimalReflectingObject : public ReflectingObjectWith<Name> {};

class TumoReflectingObject : public ReflectingObjectWith<AnimationTumo> {
    // Overrides the default of None, so that his keys are played with his mixer.
    CharacterWithMixer CharacterType() const override { return CharacterWithMixer::Tumo; }
};

REGISTER_TYPE(AnimalReflectingObject);
REGISTER_TYPE(TumoReflectingObject);

} // namespace content::dog
