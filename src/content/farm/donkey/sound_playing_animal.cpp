/*
 * Gives an animal its animations, voice and swelling, and sets it up at its place in a game. The
 * reactions go through PlayAnimation, which builds a scenario that the caller starts, and they
 * return to the idle animation by themselves. PlacedAnimal::Initialize brings the animal back to a
 * known state, so a game can call it before a turn.
 */
#include "content/farm/donkey/sound_playing_animal.h"

#include "engine/tween/tweens.h"

namespace content::donkey {

REGISTER_TYPE(SoundPlayingAnimal);

IGameScenario* SoundPlayingAnimal::PlayAnimation(const Name& animation, const Name& transition) const
{
    const bool once = !transition.IsEmpty();
    return Make<SkeletonAnimationScenario>(SkeletonAnimationScenarioData{.SkeletonAnimation = _animator,
                                                                         .Animation = animation,
                                                                         .IsLoop = !once,
                                                                         .WaitForEnd = once,
                                                                         .TransitionAnimationName = transition});
}

// The check lets an idle loop run on, so placing an animal again does not make it jump back to the
// loop's beginning.
void SoundPlayingAnimal::Idle() const
{
    if (!IsPlaying(_idleAnimationName))
        PlayAnimation(_idleAnimationName)->StartScenario({});
}

// A further wrong tap during the reaction does not restart it.
void SoundPlayingAnimal::WrongChoiceReaction() const
{
    if (!IsPlaying(_wrongReactionAnimationName))
        PlayAnimation(_wrongReactionAnimationName, _idleAnimationName)->StartScenario({});
}

void SoundPlayingAnimal::RightChoiceReaction(Action onComplete) const
{
    if (IsPlaying(_rightReactionAnimationName))
        return;
    PlayAnimation(_rightReactionAnimationName, _idleAnimationName)->StartScenario(std::move(onComplete));
}

void SoundPlayingAnimal::Talk(AudioClip* clip, Action onComplete)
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

// The lock keeps a second pulse from starting on a swollen animal, whose scale would be taken as
// the base. The strength comes from the x scale and is the same on all axes: a scale of 0.5 and a
// value of 0.4 give 0.2.
void SoundPlayingAnimal::Pulse(float value, float duration, int vibrato)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    PunchScale(this, Vec3(GetNode()->LocalScale().x * value), duration, {.Vibrato = vibrato, .Elasticity = 1})
        .OnKill([this] { _isScaleLocked = false; });
}

// Can be repeated at will, since each value is set outright and none is added to the last.
void PlacedAnimal::Initialize() const
{
    Node* animal = _animal->GetNode();
    animal->SetActive(true);
    animal->SetPosition(_animalPoint->Position());
    // The quaternion takes w first, so this is the identity and clears an earlier rotation.
    animal->SetRotation(Quat(1, 0, 0, 0));
    animal->SetLocalScale(_animalPoint->LocalScale());
    _animal->Flip(_isFlipped);
    _animal->Idle();
    _selectionRect->PrepareSelectionArea();
}

} // namespace content::donkey
