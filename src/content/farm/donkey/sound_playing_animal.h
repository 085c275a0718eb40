#pragma once

#include "engine/audio/audio_source.h"
#include "scenario/steps/skeleton_steps.h"
#include "toolkit/selection_rect.h"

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
    IGameScenario* PlayAnimation(const Name& animation, const Name& transition = {}) const;
    void Idle() const;
    void WrongChoiceReaction() const;
    /// Does nothing, and does not call back, while the reaction plays already.
    void RightChoiceReaction(Action onComplete = {}) const;
    void Talk(AudioClip* clip, Action onComplete = {});
    /// Ignored while a pulse runs.
    void Pulse(float value, float duration, int vibrato);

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

/// An animal of a game, standing at its place, with the rectangle that taps it.
class PlacedAnimal {
public:
    /// Shows the animal at its place, facing its way, idle, and lays its rectangle there.
    void Initialize() const;
    bool IsAnimalTouched(Vec2 point) const { return _selectionRect->IsPointInSelectionArea(point); }
    /// The middle of the rectangle.
    Vec3 Position() const { return _selectionRect->Position(); }
    void Pulse(float value, float duration) const { _animal->Pulse(value, duration, HintPulseVibrato); }
    SoundPlayingAnimal* Animal() const { return _animal; }

protected:
    bool _isFlipped = false;
    SoundPlayingAnimal* _animal = nullptr;
    Node* _animalPoint = nullptr;
    toolkit::SelectionRect* _selectionRect = nullptr;

    RECORD_FIELDS(_isFlipped, Required(_animal), Required(_animalPoint), Required(_selectionRect))
};

} // namespace content::donkey
