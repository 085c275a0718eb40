#include "content/woodland_birds/frog/find_frog_game.h"

#include "content/woodland_birds/frog/frog_hop.h"
#include "foundation/collections/pointers.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/object_steps.h"

namespace content::frog {

REGISTER_TYPE(FindFrogGame);

void FindFrogGame::CheckFields() const
{
    if (_countSounds.size() < _frogsData.size())
        throw std::invalid_argument("each frog found needs its count");
}

void FindFrogGame::OnInitialize()
{
    TimeHelpInvoker.ActionRegistration(TaskAgainAfterSeconds, [this] { PlayTaskSound(); });
    TimeHelpInvoker.ActionRegistration(FingerAfterSeconds, [this] { ShowFinger(); });
    MisTapHelpInvoker.ActionRegistration(FingerAfterMisses, [this] { ShowFinger(); });
}

void FindFrogGame::OnStartScenario()
{
    _isEnding = false;
    _fingerDown = BaseInput.OnFingerDown.Add(this, &FindFrogGame::OnFingerDown);
    TimeHelpInvoker.Reset();
}

void FindFrogGame::OnFrame()
{
    if (ReadTouches())
        TimeHelpInvoker.Update();
}

HiddenFrog* FindFrogGame::GetData(const Node* frogTransform)
{
    return foundation::RecordWith(_frogsData, frogTransform,
                                  [](const HiddenFrog& data) { return data.Frog->GetNode(); });
}

int FindFrogGame::FoundCount() const
{
    return static_cast<int>(std::ranges::count(_frogsData, true, &HiddenFrog::IsFound));
}

void FindFrogGame::OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    const Node* tapped = hit.Hit2D.GetNode();
    HiddenFrog* data = tapped ? GetData(tapped) : nullptr;
    if (!data)
        return MisTap();
    if (data->IsFound) {
        MisTap();
        return PlayReactionOf(tapped, "Tap");
    }
    PlayShortParticlesAtPoint(hit.Point());
    StartRoutine(RightDecision(*data));
}

Routine FindFrogGame::RightDecision(HiddenFrog& data)
{
    ResetHelpers();
    MisTapHelpInvoker.Reset();
    PlayActionSound(ActionSound::RightAction, true);
    const int frogsFound = FoundCount();
    if (frogsFound % PraiseEvery == 0)
        PlayPraise();
    BaseInput.IsLock = true;

    IGameScenario* fade = Make<FadeScenario>(
        FadeScenarioData{.Target = data.Bush, .Fade = 0, .Duration = BushFadeSeconds, .WaitForEnd = true});
    co_await Perform(fade);
    co_await Saying(data.Frog, AudioNames::FROG_4, AnimationFrog::Croaks);
    co_await Saying(_countSounds[frogsFound]);
    data.IsFound = true;
    if (frogsFound + 1 == std::ssize(_frogsData))
        GameOver();
    else
        BaseInput.IsLock = false;
}

void FindFrogGame::ResetHelpers()
{
    HideFinger();
    TerminateTaskSound();
}

void FindFrogGame::ShowFinger()
{
    const auto hidden = std::ranges::find(_frogsData, false, &HiddenFrog::IsFound);
    if (hidden != _frogsData.end())
        ShowFingerAtPoint(hidden->Frog->GetNode()->Position());
}

void FindFrogGame::GameOver()
{
    if (std::exchange(_isEnding, true))
        return;
    BaseInput.OnFingerDown.Remove(std::exchange(_fingerDown, Subscription::None));
    StartRoutine(End());
}

Routine FindFrogGame::End()
{
    std::vector<RoutineHandle> hops;
    for (const HiddenFrog& data : _frogsData)
        hops.push_back(StartRoutine(FrogJump(data.Frog, data.FinalFrogPoint)));
    co_await Seconds(EndAtLeastSeconds);
    for (const RoutineHandle& hop : hops)
        co_await hop;
    MiniGame::GameOver();
}

Routine FindFrogGame::FrogJump(SkeletonRenderer* frog, Node* targetPoint)
{
    frog->SetSkeletonScaleX(frog->GetNode()->Position().x < targetPoint->Position().x ? -1 : 1);
    co_await HopTo(frog, targetPoint->Position());
}

} // namespace content::frog
