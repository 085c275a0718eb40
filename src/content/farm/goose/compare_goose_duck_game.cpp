#include "content/farm/goose/compare_goose_duck_game.h"

#include "scenario/steps/awaited_step.h"

namespace content::goose {

REGISTER_TYPE(CompareGooseDuckGame);

void CompareGooseDuckGame::OnInitializeHelpers()
{
    // Both birds look sad at a child who waits, before the scene's hints.
    NameHint("Sad", [this] { PlayAll("Sad"); });
}

void CompareGooseDuckGame::OnStartScenario()
{
    _highlighter->SetAlpha(0);
    AskingGame::OnStartScenario();
}

void CompareGooseDuckGame::InitializeStep()
{
    AllowInput(false);
    CurrentTaskSound = ClipOf(CurrentStep().Task);
    Say(CurrentStep().Question, [this] {
        PlayTaskSound(true, [this] {
            TimeHelpInvoker.Reset();
            AllowInput(true);
        });
    });
}

Routine CompareGooseDuckGame::Answering(CompareGooseDuckGameStep step)
{
    PlayAll("Idle");
    _highlighter->GetNode()->SetPosition(FingerPoint(step));
    TweenFade(_highlighter, 1, HighlightFadeSeconds);
    // A bird that says something is praise enough; the others earn the mother's praise now and then.
    const bool says = !step.Answer.Id.IsEmpty();
    if (!says && ++_silentAnswers % SilentAnswersPerPraise == 0)
        PlayPraise();

    co_await Seconds(0.1f);
    if (says) {
        co_await Saying(step.Speaker, step.Answer, step.Talk);
    } else {
        co_await PerformAnimation(step.Speaker, step.Talk);
        LoopAnimation(step.Speaker, "Idle");
    }
    co_await Seconds(1);
    TweenFade(_highlighter, 0, HighlightFadeSeconds);
    ToNextStep();
}

void CompareGooseDuckGame::PlayAll(Name animation) const
{
    for (SkeletonRenderer* bird : _birds)
        LoopAnimation(bird, animation);
}

} // namespace content::goose
