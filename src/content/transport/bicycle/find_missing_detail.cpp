/*
 * Leads the child through a queue of pointers into _searchedDetails, one hidden part at a time.
 * Begin prepares the first part, starts listening for taps and hands over to InitializeStep, which
 * unlocks input once the task has been spoken. A right tap runs Found and then ToNextStep, which
 * either goes through NextDetail back to InitializeStep or ends in Finish. Input stays locked from
 * the right tap until the next task has been said.
 */
#include "content/transport/bicycle/find_missing_detail.h"

namespace content::bicycle {

REGISTER_TYPE(FindMissingDetail);

void FindMissingDetail::OnInitialize()
{
    if (_searchedDetails.empty())
        throw ContentError("the bicycle has no detail to find");
    InitializeSteps();
}

void FindMissingDetail::InitializeSteps()
{
    // Cleared first, so a repeated call does not queue the details twice. The queue points into
    // _searchedDetails, which must not be resized while a game runs.
    GameSteps.clear();
    for (const MissingDetailGameStep& step : _searchedDetails)
        GameSteps.push_back(&step);
}

void FindMissingDetail::OnStartScenario()
{
    _bikeShadow->SetVisible(false);
    _skeletonSeparator->SetEnabled(true);
    _animator->GetNode()->SetPosition(_bicyclePoint->Position());
    _animator->GetNode()->SetLocalScale(_bicyclePoint->LocalScale());
    AllowInput(false);
    StartRoutine(Begin());
}

Routine FindMissingDetail::Begin()
{
    co_await Seconds(PrepareDelay);
    CurrentStep()->PrepareToSearch();
    // The two waits add up to StartDelay: 0.01 and then 0.99 of a second.
    co_await Seconds(StartDelay - PrepareDelay);
    ListenTo(&FindMissingDetail::OnDown);
    co_await Saying(Line(AudioNames::MOM_10));
    co_await Saying(Line(AudioNames::MOM_11));
    InitializeStep();
}

void FindMissingDetail::InitializeStep()
{
    AllowInput(false);
    CurrentTaskSound = ClipOf(Line(CurrentStep()->TaskSpeechName));
    PlayTaskSound(true, [this] {
        // The sound can finish after the game has ended, and input must not be unlocked then.
        if (HasEnded())
            return;
        // The hints say the general task again.
        CurrentTaskSound = ClipOf(Line(AudioNames::MOM_11));
        AllowInput(true);
    });
}

void FindMissingDetail::OnDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    TimeHelpInvoker.Reset();
    const Node* touched = hit.Hit2D ? hit.Hit2D.GetNode() : nullptr;
    // A tap that hit nothing leaves `touched` null, which matches no step and counts as a miss.
    const auto found = std::ranges::find_if(
        _searchedDetails, [touched](const MissingDetailGameStep& step) { return touched && step.Target == touched; });
    if (found == _searchedDetails.end())
        return MisTap();
    ResetHelpers();
    // Locked at once, so that a second tap during the praise cannot take another step off the
    // queue.
    AllowInput(false);
    StartRoutine(Found(&*found, hit.Point()));
}

Routine FindMissingDetail::Found(const MissingDetailGameStep* found, Vec2 at)
{
    PlayShortParticlesAtPoint(at);
    PlayActionSound(ActionSound::RightAction);
    found->ShowDetail(_showDuration);
    co_await Saying(Line(CurrentStep()->SuccessSpeechName));
    ToNextStep();
}

void FindMissingDetail::ToNextStep()
{
    if (!GameSteps.empty())
        GameSteps.pop_front();
    if (GameSteps.empty())
        Finish();
    else
        StartRoutine(NextDetail());
}

Routine FindMissingDetail::NextDetail()
{
    Renderer* cover = Data.FadeScreen;
    // Without a cover the next part is prepared straight away, with no fade.
    if (cover) {
        cover->GetNode()->SetPosition(Vec2(CommonData->Camera->GetNode()->Position()));
        co_await TweenFade(cover, 1, FadeSeconds);
    }
    CurrentStep()->PrepareToSearch();
    // Not awaited: the view clears while the next task is already being spoken.
    if (cover)
        TweenFade(cover, 0, FadeSeconds);
    InitializeStep();
}

void FindMissingDetail::Finish()
{
    StopListening();
    _skeletonSeparator->SetEnabled(false);
    End({.Praise = false,
         .LastPart = [this](float, Action over) { StartRoutine(SayingThen(AudioNames::MOM_20, std::move(over))); }});
}

void FindMissingDetail::GameOver()
{
    _skeletonSeparator->SetEnabled(false);
    HintedGame::GameOver();
}

void FindMissingDetail::PulseHelp()
{
    // The place itself shows nothing: it sparkles as it bounces.
    if (const MissingDetailGameStep* step = CurrentStep()) {
        Punch(step->Target, 0.5f);
        PlayHighlightParticlesAtPoint(step->Target->Position());
    }
}

void FindMissingDetail::FingerHelp()
{
    if (const MissingDetailGameStep* step = CurrentStep())
        ShowFingerAtPoint(step->Target->Position());
}

} // namespace content::bicycle
