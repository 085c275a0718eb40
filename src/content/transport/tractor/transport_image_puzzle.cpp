/*
 * Plays one vehicle picture a start: input opens after the spoken introduction or, on later
 * starts, after a short delay, and a finished picture is named before the next step.
 */
#include "content/transport/tractor/transport_image_puzzle.h"

namespace content::tractor {

REGISTER_TYPE(TransportImagePuzzle);

void TransportImagePuzzle::SetStepsCount(size_t count)
{
    // With 9 pictures queued and 6 asked for, three go; a queue that is already short enough stays
    // as it is.
    while (GameSteps.size() > count)
        GameSteps.pop_front();
}

void TransportImagePuzzle::OnStartScenario()
{
    ImagePuzzleGame::OnStartScenario();
    if (HasEnded())
        return;
    BaseInput.IsLock = true;
    After(StartDelay, [this] {
        // The exchange returns the old value, so only the first start that gets here plays both
        // lines.
        if (std::exchange(_isTaskPlayed, true)) {
            CurrentTaskSound = ClipOf(AudioNames::MOM_16);
            BaseInput.IsLock = false;
            return;
        }
        CurrentTaskSound = ClipOf(AudioNames::MOM_15);
        PlayTaskSound(true, [this] {
            CurrentTaskSound = ClipOf(AudioNames::MOM_16);
            PlayTaskSound(true, [this] { BaseInput.IsLock = false; });
        });
    });
}

void TransportImagePuzzle::OnImageAssembled()
{
    ShowAssembledPuzzle();
    const TransportImagePuzzleTask* task = CurrentStep();
    if (!task || !task->NeedsPraise())
        return PlayTransportName([this] { ToNextStep(); });
    // The step advances only after the name, because PlayTransportName reads the current step once
    // the praise is over.
    After(BeginEnd({.Confetti = task->NeedsWinParticles()}), [this] { PlayTransportName([this] { ToNextStep(); }); });
}

void TransportImagePuzzle::PlayTransportName(Action onComplete)
{
    const TransportImagePuzzleTask* task = CurrentStep();
    if (!task)
        return onComplete ? onComplete() : void();
    Say(task->TransportSpeechName(), std::move(onComplete));
}

} // namespace content::tractor
