#pragma once

#include "engine/audio/audio_source.h"
#include "engine/collision/collider.h"
#include "engine/tween/tweens.h"
#include "scenario/steps/skeleton_steps.h"
#include "toolkit/draggable/drop_place.h"

namespace content::donkey {

using namespace engine;
using namespace scenario;

// How the episode's hints make an animal or a patch swell, and how long its games let the praise sound before they end.
inline constexpr float HintPulseValue = 0.4f;
inline constexpr float HintPulseSeconds = 0.4f;
inline constexpr int HintPulseVibrato = 4;
inline constexpr float SecondsOfPraiseAtTheEnd = 2;

/// An animal that makes its own sound, and answers a choice with a reaction.
class SoundPlayingAnimal : public Component {
public:
    void Flip(bool flipped) const { _animator->SetSkeletonScaleX(flipped ? -1.0f : 1.0f); }
    /// Without a transition it loops the animation and is done at once; with one it plays it once, then loops that.
    IGameScenario* PlayAnimation(const Name& animation, const Name& transition = {}) const
    {
        const bool once = !transition.IsEmpty();
        return Make<SkeletonAnimationScenario>(SkeletonAnimationScenarioData{.SkeletonAnimation = _animator,
                                                                             .Animation = animation,
                                                                             .IsLoop = !once,
                                                                             .WaitForEnd = once,
                                                                             .TransitionAnimationName = transition});
    }

    void Idle() const
    {
        if (!IsPlaying(_idleAnimationName))
            PlayAnimation(_idleAnimationName)->StartScenario({});
    }

    void WrongChoiceReaction() const
    {
        if (!IsPlaying(_wrongReactionAnimationName))
            PlayAnimation(_wrongReactionAnimationName, _idleAnimationName)->StartScenario({});
    }

    /// Does nothing, and does not call back, while the reaction plays already.
    void RightChoiceReaction(Action onComplete = {}) const
    {
        if (IsPlaying(_rightReactionAnimationName))
            return;
        PlayAnimation(_rightReactionAnimationName, _idleAnimationName)->StartScenario(std::move(onComplete));
    }

    void Talk(AudioClip* clip, Action onComplete = {})
    {
        Make<SkeletonAnimationTalkScenario>(SkeletonAnimationTalkScenarioData{.Character = _animator,
                                                                              .TalkAnimation = _talkAnimationName,
                                                                              .IdleAnimation = _idleAnimationName,
                                                                              .Source = _animalSoundSource,
                                                                              .Clip = clip,
                                                                              .ParentComponent = this,
                                                                              .WaitForEnd = true})
            ->StartScenario(std::move(onComplete));
    }

    /// Ignored while a pulse runs.
    void Pulse(float value, float duration, int vibrato)
    {
        if (std::exchange(_isScaleLocked, true))
            return;
        PunchScale(this, Vec3(GetNode()->LocalScale().x * value), duration, {.Vibrato = vibrato, .Elasticity = 1})
            .OnKill([this] { _isScaleLocked = false; });
    }

private:
    bool IsPlaying(const Name& animation) const { return _animator->CurrentAnimation() == animation.Text(); }

    AudioSource* _animalSoundSource = nullptr;
    SkeletonRenderer* _animator = nullptr;
    Name _idleAnimationName = "Idle";
    Name _talkAnimationName = "Talk";
    Name _wrongReactionAnimationName = "No";
    Name _rightReactionAnimationName = "Tap";
    bool _isScaleLocked = false;

    FIELDS(Component, Required(_animalSoundSource), Required(_animator), _idleAnimationName, _talkAnimationName,
           _wrongReactionAnimationName, _rightReactionAnimationName)
};

/// An animal of a game, standing at its place. A touch answers on the animal's own collider.
class PlacedAnimal {
public:
    /// Shows the animal at its place, facing its way, idle.
    void Initialize() const
    {
        Node* animal = _animal->GetNode();
        animal->SetActive(true);
        animal->SetPosition(_animalPoint->Position());
        animal->SetRotation(Quat(1, 0, 0, 0));
        animal->SetLocalScale(_animalPoint->LocalScale());
        _animal->Flip(_isFlipped);
        _animal->Idle();
    }
    /// What a touch on the animal answers on.
    Node* Touched() const { return _animal->GetNode(); }
    /// Where the finger and the sparkles show it: the middle of the animal, on its picture.
    Vec3 Position() const
    {
        const Node& animal = *_animal->GetNode();
        const Collider* collider = animal.Attached<Collider>();
        return WithZ(toolkit::OnItsPicture(animal, collider ? collider->Bounds().Center() : Vec2(animal.Position())));
    }
    void Pulse(float value, float duration) const { _animal->Pulse(value, duration, HintPulseVibrato); }
    SoundPlayingAnimal* Animal() const { return _animal; }

protected:
    bool _isFlipped = false;
    SoundPlayingAnimal* _animal = nullptr;
    Node* _animalPoint = nullptr;

    RECORD_FIELDS(_isFlipped, Required(_animal), Required(_animalPoint))
};

REGISTER_TYPE(SoundPlayingAnimal);

} // namespace content::donkey
