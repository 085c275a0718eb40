#pragma once

#include "content/farm/dog/audio_names.h"
#include "minigame/tap_game.h"
#include "scenario/companion/tap_reactions.h"

namespace content::dog {

using namespace minigame;

struct DogSelectionStep {
    Node* Target = nullptr;
    Reaction* SelectionReaction = nullptr;
    Vec2 FingerHelperOffset{0};
    AudioNames TaskSpeechName{};
    AudioNames CompleteSpeechName{};

    RECORD_FIELDS(Required(Target), Required(SelectionReaction), FingerHelperOffset, TaskSpeechName, CompleteSpeechName)
};

/// The mother asks for the dogs by their size, one at a time.
class SelectDogBySize : public AskingGame<NoGameData, DogSelectionStep> {
    void OnInitialize() override { InitializeSteps(); }

    void OnStartScenario() override
    {
        _dogCollider->SetEnabled(true);
        TapGame::OnStartScenario();
        InitializeStep();
    }

    Line TaskOf(const DogSelectionStep& step) const override { return step.TaskSpeechName; }

    void AfterTheLastStep() override { CelebrateAndEnd(); }

    void OnTap(const FingerHit& hit) override
    {
        const DogSelectionStep step = CurrentStep();
        if (hit.Hit2D.GetNode() != step.Target) {
            if (hit.Hit2D)
                _wrongReaction->PlayReaction();
            return MisTap();
        }
        BeginAnswer();
        RewardTap(hit, RightSound::PlayOn);
        step.SelectionReaction->PlayReaction();
        Say(step.CompleteSpeechName, [this] { ToNextStep(); });
    }

    void PulseHelp(const DogSelectionStep& step) override
    {
        constexpr float share = 0.3f;
        Punch(step.Target, share * step.Target->LocalScale().y);
    }

    void FingerHelp(const DogSelectionStep& step) override
    {
        ShowFingerAtPoint(Vec2(step.Target->Position()) + step.FingerHelperOffset);
    }

    Reaction* _wrongReaction = nullptr;
    Collider2D* _dogCollider = nullptr;

    FIELDS(AskingGame, Required(_wrongReaction), Required(_dogCollider))
};

REGISTER_TYPE(SelectDogBySize);

} // namespace content::dog
