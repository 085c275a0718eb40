/*
 * Asks for one giraffe after another and compares each tap, by its 2D hit, with the Target of the
 * current step. The right giraffe answers with its own reaction and speech, and the end of that
 * speech brings the next step. Any other node makes the whole configured list react and counts as
 * a wrong tap.
 */
#pragma once

#include "content/savanna/giraffe/audio_names.h"
#include "minigame/tap_game.h"
#include "scenario/companion/tap_reactions.h"

namespace content::giraffe {

using namespace minigame;

struct AgeSelectionGameStep {
    /// It needs a 2D collider.
    Node* Target = nullptr;
    Reaction* WrongReaction = nullptr;
    Reaction* RightReaction = nullptr;
    AudioNames TaskSpeech{};
    AudioNames SuccessSelectionSpeech{};

    RECORD_FIELDS(Required(Target), Required(WrongReaction), Required(RightReaction), TaskSpeech,
                  SuccessSelectionSpeech)
};

/// The mother asks for the young giraffes by their age, one after the other. At a wrong one, they all shake their
/// heads.
class GiraffeAgeSelection : public TapStepsGame<NoGameData, AgeSelectionGameStep> {
    void OnInitialize() override { InitializeSteps(); }
    void InitializeSteps() override { GameSteps.assign(_selectionSteps.begin(), _selectionSteps.end()); }
    Line TaskOf(const AgeSelectionGameStep& step) const override { return step.TaskSpeech; }

    void OnStartScenario() override
    {
        TapGame::OnStartScenario();
        InitializeStep();
    }

    void OnTap(const FingerHit& hit) override
    {
        const AgeSelectionGameStep step = CurrentStep();
        const Node* tapped = hit.Hit2D.GetNode();
        // A tap on nothing is a wrong tap without the shaking of heads.
        if (!tapped)
            return MisTap();
        if (tapped != step.Target)
            return WrongDecision();
        PlayShortParticlesAtPoint(hit.Hit2D.Point);
        BeginAnswer();
        PlayActionSound(ActionSound::RightAction, true);
        step.RightReaction->PlayReaction();
        Say(step.SuccessSelectionSpeech, [this] { ToNextStep(); });
    }

    void WrongDecision()
    {
        // The list holds the giraffe asked for and those found earlier too, so the reaction does
        // not show which one is right.
        for (const AgeSelectionGameStep& step : _selectionSteps)
            step.WrongReaction->PlayReaction();
        MisTap();
    }

    void PulseHelp(const AgeSelectionGameStep& step) override
    {
        // The punch follows the giraffe's own size: a scale of 0.8 gives 0.4, so small and large
        // ones pulse in proportion.
        Punch(step.Target, 0.5f * step.Target->LocalScale().y);
    }
    void FingerHelp(const AgeSelectionGameStep& step) override
    {
        constexpr float aboveTheFeet = 1.5f;
        // A Target at (2, -3) gets the finger at (2, -1.5).
        ShowFingerAtPoint(Vec2(step.Target->Position()) + Vec2(0, aboveTheFeet));
    }

    std::vector<AgeSelectionGameStep> _selectionSteps;

    FIELDS(TapStepsGame, Required(_selectionSteps))
};

REGISTER_TYPE(GiraffeAgeSelection);

} // namespace content::giraffe
