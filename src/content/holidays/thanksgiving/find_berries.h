#pragma once

#include "content/cast/mouse.h"
#include "content/holidays/thanksgiving/audio_names.h"
#include "engine/core/random.h"
#include "scenario/steps/skeleton_steps.h"
#include "templates/catch_in_hole/catch_in_hole_game.h"

namespace content::thanksgiving {

using namespace minigame;

/// A mouse that peeps out of its hole, with a cranberry or without one.
class HidingMouse : public templates::HidingSpineObject {
public:
    /// One with a berry gives it and ducks back; one without laughs.
    void FoundReaction(const Action& onComplete) override
    {
        IsAvailableForSelection = false;
        if (_hasBarry)
            return PlayAnimationOnce(Animator, FoundAnimationName, NameOf(AnimationMouse::Idle_No_Cranberry),
                                     onComplete);
        Laugh(FoundAnimationName, onComplete);
    }

    /// One with a berry that was not tapped in time laughs before it ducks away.
    void NotFoundReaction(bool playAnimation, const Action& onComplete) override
    {
        if (!playAnimation)
            return onComplete();
        Laugh(NotFoundAnimationName, onComplete);
    }

private:
    void Laugh(const Name& animation, const Action& onComplete)
    {
        Make<SkeletonAnimationTalkScenario>(SkeletonAnimationTalkScenarioData{.Character = Animator,
                                                                              .TalkAnimation = animation,
                                                                              .IdleAnimation = IdleAnimationName,
                                                                              .Source = _laughAudioSource,
                                                                              .Clip = _laughSound,
                                                                              .ParentComponent = this,
                                                                              .WaitForEnd = true})
            ->StartScenario(onComplete);
    }

    bool _hasBarry = false;
    AudioClip* _laughSound = nullptr;
    AudioSource* _laughAudioSource = nullptr;

    FIELDS(HidingSpineObject, _hasBarry, Required(_laughSound), Required(_laughAudioSource))
};

struct FindBerriesGameData {};

/// Mice peep out of their holes. The child taps the ones that hold a cranberry; each gives its berry, and after enough
/// berries the game ends.
class FindBerries : public templates::CatchInHoleMiniGame<FindBerriesGameData> {
public:
    /// The count shows from the first berry found, with which the mice begin to come.
    FindBerries() { Moves.ShowsLater = true; }

    /// The game ends on the found berry that reaches the goal: a goal below one would never be reached.
    void CheckFields() const override
    {
        CatchInHoleRules::CheckFields();
        if (_targetBerriesCountBounds.x < 1 || _targetBerriesCountBounds.y < _targetBerriesCountBounds.x)
            throw ContentError("the berries game needs a goal of one berry at least, the least bound first");
    }

private:
    void OnStartScenario() override
    {
        CatchInHoleRules::OnStartScenario();
        Moves.Needed = Random::Range(_targetBerriesCountBounds.x, _targetBerriesCountBounds.y);
        Moves.Done = 0;
        // The first berry mouse waits in the open until it is found; the task is said, and then the finger shows it.
        ForceShow(true, [this] { ShowTutorial(); });
    }

    void ShowTutorial()
    {
        _isTutorialPlaying = true;
        PlayTaskSound(true, [this] {
            if (_isTutorialPlaying)
                FingerHelp();
        });
    }

    void OnFoundHidingObject() override
    {
        Moves.Count();
        if (std::exchange(_isTutorialPlaying, false)) {
            IsSpawnObjectsAllowed = true;
            Moves.Show();
        }
        if (Moves.Done == Moves.Needed)
            Win();
    }

    void Win()
    {
        // The mice that are out go on hiding as their time runs out while the mother praises.
        Moves.FadeOut();
        BaseInput.IsLock = true;
        IsSpawnObjectsAllowed = false;
        End({.Seconds = 2, .RunsOn = true});
    }

    Int2 _targetBerriesCountBounds{5, 7};
    bool _isTutorialPlaying = false;

    FIELDS(CatchInHoleRules, _targetBerriesCountBounds)
};

REGISTER_TYPE(HidingMouse);
REGISTER_TYPE(FindBerries);

} // namespace content::thanksgiving
