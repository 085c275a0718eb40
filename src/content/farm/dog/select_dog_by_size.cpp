/*
 * Asks for one dog after another and waits for a tap on the right one. Each step speaks its task
 * with input shut, opens input when the speech ends, and on a correct tap plays the dog's reaction
 * and closing line before moving on. After the last step the game celebrates.
 */
#include "content/farm/dog/select_dog_by_size.h"

namespace content::dog {

REGISTER_TYPE(SelectDogBySize);

void SelectDogBySize::CheckFields() const
{
    if (_selectionSteps.empty())
        throw std::invalid_argument("there is no dog to ask for");
}

void SelectDogBySize::OnInitializeHelpers()
{
    RegisterHints({.Pulse = 5, .Finger = 9, .TaskSound = 14, .Restart = 14}, UsualHints<int>);
}

void SelectDogBySize::OnStartScenario()
{
    _dogCollider->SetEnabled(true);
    AllowInput(false);
    TapGame::OnStartScenario();
    InitializeStep();
}

void SelectDogBySize::InitializeStep()
{
    CurrentTaskSound = ClipOf(CurrentStep().TaskSpeechName);
    PlayTaskSound(true, [this] {
        // The finger is shown unasked for the first task alone; later tasks find the flag already
        // true.
        if (!std::exchange(_isTutorialPlayed, true))
            FingerHelp();
        AllowInput(true);
    });
}

void SelectDogBySize::OnTap(const FingerHit& hit)
{
    const DogSelectionStep step = CurrentStep();
    if (hit.Hit2D.GetNode() != step.Target) {
        // A tap on nothing is still a wrong move, but gets no reaction.
        if (hit.Hit2D)
            _wrongReaction->PlayReaction();
        return MisTap();
    }
    BeginAnswer();
    RewardTap(hit, RightSound::PlayOn);
    step.SelectionReaction->PlayReaction();
    Say(step.CompleteSpeechName, [this] { ToNextStep(); });
}

void SelectDogBySize::ToNextStep()
{
    AdvanceSteps([this] { CelebrateAndEnd(); });
}

void SelectDogBySize::PulseHelp()
{
    constexpr float share = 0.3f;
    Node* target = CurrentStep().Target;
    // The punch grows with the dog: a scale of 2 gives 0.6, a scale of 0.5 gives 0.15.
    Punch(target, share * target->LocalScale().y);
}

void SelectDogBySize::FingerHelp()
{
    const DogSelectionStep step = CurrentStep();
    ShowFingerAtPoint(Vec2(step.Target->Position()) + step.FingerHelperOffset);
}

} // namespace content::dog
