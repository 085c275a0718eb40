/*
 * Runs a tapping game in turns: a piglet walks in, the child taps its mother, and the two meet.
 * InitializeStep brings the piglet to the start point, OnTap sorts the taps, and ToNextStep takes
 * the turn off the queue and starts Reunite, which ends in BeginNextStep. Input is locked while a
 * piglet walks in and again from the right tap on, so that one turn isn't answered twice.
 */
#pragma once

#include "content/cast/pig.h"
#include "content/farm/pig/audio_names.h"
#include "minigame/tap_game.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/awaited_step.h"

namespace content::pig {

using namespace minigame;

/// A piglet, its mother, and the line that ends the turn.
struct ParentGameStep {
    SkeletonRenderer* MomPig = nullptr;
    SkeletonRenderer* Piggy = nullptr;
    /// Ends the turn.
    AudioNames Correct{};

    RECORD_FIELDS(Required(MomPig), Required(Piggy), Correct)
};

/// Piglets walk in one at a time, and the child taps each one's mother.
class ParentGame : public SteppedMiniGame<NoGameData, ParentGameStep, TapGame> {
    // Beyond what a 21:9 window shows, for a piglet to wait at until it walks in.
    static constexpr Vec2 OffStage{11, 0};
    static constexpr int OrderBelowPiglets = 15;
    static constexpr float PigletSpeed = 3;
    static constexpr float MotherHintLingerSeconds = 1;

    /// Their walk is drawn for one unit a second, and plays faster to keep up.
    static IGameScenario* PigletWalk(SkeletonRenderer* piglet, const Node* to)
    {
        return WalkStep(piglet, to->Position(), AnimationPiglets::Walk, AnimationPiglets::Idle, PigletSpeed, 1);
    }

    void OnInitialize() override { InitializeSteps(); }

    void OnStartScenario() override
    {
        TapGame::OnStartScenario();
        for (const ParentGameStep& step : Steps)
            step.Piggy->GetNode()->SetPosition(Vec2(_startPoint->Position()) + OffStage);
        // The piglets must be off stage before this call, because it already walks the first one
        // in.
        InitializeStep();
    }

    void OnTap(const FingerHit& hit) override
    {
        const ParentGameStep step = CurrentStep();
        const Node* tapped = hit.Hit3D.GetNode();
        if (tapped == step.MomPig->GetNode()) {
            MisTapHelpInvoker.Reset();
            RewardTap(hit, RightSound::PlayOn);
            return ToNextStep();
        }
        // Tapping the piglet is neither right nor wrong. It jumps only from idle, so quick taps
        // don't restart the jump.
        if (tapped == step.Piggy->GetNode()) {
            if (step.Piggy->CurrentAnimation() == NameOf(AnimationPiglets::Idle))
                PlayAnimationOnce(step.Piggy, AnimationPiglets::Jump, AnimationPiglets::Idle);
            return;
        }

        MisTapHelpInvoker.MisTap();
        // A tap on nothing is still a mistake, but a silent one.
        if (tapped)
            PlayActionSound(ActionSound::WrongAction, true);
        ClickWithDefault(tapped, this);
    }

    void FingerHelp() override
    {
        // The last turn leaves the queue before its reunion plays, and from then on there is no
        // mother to point at.
        if (GameSteps.empty())
            return;
        Finger* finger = CommonData->Finger;
        finger->InitInPoint(CurrentStep().MomPig->GetNode()->Position()).OnComplete([this, finger] {
            finger->TapAnimation();
            finger->Hide()
                .SetDelay(MotherHintLingerSeconds)
                .OnStart([finger] { finger->UnTapAnimation(); })
                .OnComplete([this] {
                    // Both helpers start over once the finger is gone, so the wait for further
                    // help begins there.
                    TimeHelpInvoker.Reset();
                    MisTapHelpInvoker.Reset();
                });
        });
    }

    void InitializeStep() override
    {
        BaseInput.IsLock = true;
        SkeletonRenderer* piglet = CurrentStep().Piggy;
        // The first piglet gets order 16, the second 17, and so on.
        SkeletonOrderInLayerScenarioData{.SkeletonAnimation = piglet, .SortingOrder = OrderBelowPiglets + ++_stepIndex}
            .Apply();
        PigletWalk(piglet, _startPoint)->StartScenario([this] {
            Say(AudioNames::Mother_15);
            // Input opens on arrival, without waiting for the line to end.
            BaseInput.IsLock = false;
        });
    }

    void ToNextStep() override
    {
        BaseInput.IsLock = true;
        // Copied before pop_front removes the turn. Reunite takes it by value too, since the
        // coroutine can outlive this local.
        const ParentGameStep step = CurrentStep();
        GameSteps.pop_front();
        StartRoutine(Reunite(step));
    }

    Routine Reunite(ParentGameStep step)
    {
        AudioSource* effects = SpareSource();
        auto* patter = Make<PlaySoundScenario>(
            PlaySoundScenarioData{.Clip = ClipOf(AudioNames::Walk), .Source = effects, .IsLoop = true});
        co_await Perform(patter);
        co_await Perform(PigletWalk(step.Piggy, step.MomPig->GetNode()));
        // The patter loops and has no end of its own, so it is stopped once the piglet reaches its
        // mother. The squeal then uses the same source.
        patter->Kill();

        const AnimationId nuzzle = "Rubs on mumps";
        co_await PerformAnimation(step.Piggy, nuzzle);
        LoopAnimation(step.Piggy, AnimationPiglets::Idle);
        auto* squeal =
            Make<PlaySoundScenario>(PlaySoundScenarioData{.Clip = ClipOf(AudioNames::Happy), .Source = effects});
        co_await Perform(squeal);
        co_await Saying(step.Correct);
        BeginNextStep();
    }

    /// Where a piglet waits for the answer.
    Node* _startPoint = nullptr;
    /// From 1.
    int _stepIndex = 0;

    FIELDS(SteppedMiniGame, Required(_startPoint))
};

REGISTER_TYPE(ParentGame);

} // namespace content::pig
