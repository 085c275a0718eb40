/*
 * Runs a feeding game in steps, each naming the squirrel that asks, its line and the number of
 * nuts it wants. A press on a listed nut starts Feed, which flies the nut to the mouth, plays the
 * eating, and then reopens input or moves to the next step. BaseInput.IsLock is the gate they
 * share: InitializeStep keeps it shut until the request has been spoken, and Feed shuts it for the
 * whole flight and meal.
 */
#pragma once

#include "content/forest/squirrel/squirrel_helpers.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/feature.h"

namespace content::squirrel {

struct FeedSquirrelGameData {
    /// The two little squirrels.
    std::vector<SkeletonRenderer*> Squirrels;
};

/// A little squirrel asks for so many nuts.
struct FeedSquirrelGameStep {
    SkeletonRenderer* Squirrel = nullptr;
    Line TaskSound;
    int NutsCount = 0;

    RECORD_FIELDS(Required(Squirrel), TaskSound, NutsCount)
};

/// The two little squirrels take turns to ask for nuts, one more each time. Each nut that the child taps flies to the
/// one that asks, which eats it, and the nuts are counted aloud.
class FeedSquirrelGame : public SteppedMiniGame<FeedSquirrelGameData, FeedSquirrelGameStep, SquirrelTapGame> {
public:
    void CheckFields() const override
    {
        // Requests that grow by one up to four take 1 + 2 + 3 + 4 = 10 nuts. An eaten nut is not
        // put back between steps, so the list must hold enough for all of them from the start.
        if (_nuts.size() < 10)
            throw std::invalid_argument("the little squirrels eat ten nuts in all");
        if (_counterSounds.size() < 4)
            throw std::invalid_argument("the nuts are counted up to four");
    }

private:
    static constexpr float FlightSeconds = 1;
    static constexpr float CounterHideDelay = 1;
    static constexpr float EatingEffectDelay = 0.2f;

    void OnInitialize() override
    {
        if (Data.Squirrels.size() < 2)
            throw std::invalid_argument("two little squirrels are fed");
        InitializeSteps();
    }

    void OnStartScenario() override
    {
        ListenTo(&FeedSquirrelGame::OnFingerDown);
        InitializeStep();
    }

    void InitializeStep() override
    {
        BaseInput.IsLock = true;
        // Each request is counted on its own, from none.
        Moves.Needed = CurrentStep().NutsCount;
        Moves.Done = 0;
        Moves.Show();
        RepeatLine(CurrentStep().Squirrel, CurrentStep().TaskSound, [this] {
            // The help timer is reset only when the line has ended, so the time spent listening is
            // not taken for hesitation.
            TimeHelpInvoker.Reset();
            BaseInput.IsLock = false;
        });
    }

    void ToNextStep() override { AdvanceSteps(); }

    void OnFingerDown(const FingerHit& hit)
    {
        if (BaseInput.IsLock)
            return;
        TimeHelpInvoker.Reset();
        StopRepeating(CurrentStep().Squirrel);
        Node* tapped = hit.Hit2D.GetNode();
        // WrongDecision calls MisTap itself, so the return keeps a press on the ground at one
        // miss.
        if (!tapped)
            return WrongDecision();
        if (std::ranges::count(_nuts, tapped) > 0) {
            StartRoutine(Feed(tapped));
            PlayShortParticlesAtPoint(hit.Point());
            PlayActionSound(ActionSound::RightAction);
            return;
        }
        PlayReactionOf(tapped, "Tap");
        MisTap();
    }

    /// A tap on the ground: the little squirrel reaches out for the nuts.
    void WrongDecision()
    {
        ResetHelpers();
        MisTap();
        PlayAnimationOnce(CurrentStep().Squirrel, AnimationSquirrel_Little::Reaching_For_Nuts,
                          NameOf(AnimationSquirrel_Little::Sit));
    }

    Routine Feed(Node* nut)
    {
        ResetHelpers();
        MisTapHelpInvoker.Reset();
        BaseInput.IsLock = true;
        // Out of the list before the flight, so the same nut can't be fed twice and PulseHelp no
        // longer picks it.
        std::erase(_nuts, nut);
        // A copy, so that the routine keeps the same squirrel across all its waits.
        const FeedSquirrelGameStep step = CurrentStep();
        // Count stands first in the condition, so it runs for each nut even where there is no
        // Counter to hide.
        if (Moves.Count() && Moves.Counter)
            Delay(this, CounterHideDelay, [this] { Moves.Counter->Hide(); });
        // Needs the count above to have run: Done starts a request at 0, which would give index -1
        // and make at() throw. The first nut takes sound 0 and the fourth takes sound 3, hence the
        // minimum of four in CheckFields.
        PlayCustomSound(_counterSounds.at(Moves.Done - 1));
        auto* picture = nut->Attached<SpriteRenderer>();
        if (picture)
            picture->SetSortingLayer(SortingLayer::OverGame);
        const Vec3 mouth = step.Squirrel->GetNode()->Position() + Vec3(0, 1, 0);
        if (_nutsEatingEffect)
            _nutsEatingEffect->GetNode()->SetPosition(mouth);

        const Vec3 scale = nut->LocalScale();
        // The move lasts the full second. In its first half the nut swells to 1.5 times its own
        // scale, and in the second half it shrinks to nothing, together with the fade added below
        // if it has a picture.
        Sequence flight = Sequence(this)
                              .Append(TweenMove(nut, mouth, FlightSeconds).SetEase(Ease::OutSine))
                              .Insert(0, TweenScale(nut, scale * 1.5f, FlightSeconds / 2).SetEase(Ease::OutSine))
                              .Insert(FlightSeconds / 2, TweenScale(nut, 0, FlightSeconds / 2).SetEase(Ease::OutSine));
        if (picture)
            flight.Insert(FlightSeconds / 2, TweenFade(picture, 0, FlightSeconds / 2).SetEase(Ease::OutSine));
        co_await flight;

        // Not awaited, so the effect starts 0.2 seconds into the eating animation instead of
        // holding it up.
        Delay(this, EatingEffectDelay, [this] {
            if (_nutsEatingEffect)
                _nutsEatingEffect->Play();
        });
        co_await PerformAnimation(step.Squirrel, AnimationSquirrel_Little::Sit_Eat);
        LoopAnimation(step.Squirrel, AnimationSquirrel_Little::Sit);
        // With two nuts asked for, the first leaves Done at 1 and input reopens; the second
        // reaches the goal. Input then stays locked, and InitializeStep opens it after the next
        // request.
        if (Moves.IsReached())
            ToNextStep();
        else
            BaseInput.IsLock = false;
    }

    void TaskHelp() override
    {
        if (const FeedSquirrelGameStep step = CurrentStep(); step.Squirrel)
            RepeatLine(step.Squirrel, step.TaskSound);
    }

    void PulseHelp() override
    {
        _pointedNut = foundation::Feature::Some(_nuts);
        if (_pointedNut)
            ShakeToShow(_pointedNut);
    }

    void FingerHelp() override
    {
        if (_pointedNut)
            ShowFingerAtPoint(_pointedNut->Position());
    }

    void ResetHelpers() override
    {
        HideFinger();
        StopRepeating(CurrentStep().Squirrel);
    }

    std::vector<Node*> _nuts;
    std::vector<AudioClip*> _counterSounds;
    ParticleSystem* _nutsEatingEffect = nullptr;
    Node* _pointedNut = nullptr;

    FIELDS(SteppedMiniGame, Required(_nuts), Required(_counterSounds), _nutsEatingEffect)
};

REGISTER_TYPE(FeedSquirrelGame);

} // namespace content::squirrel
