/*
 * Turns taps into finds: OnTap looks the tapped node up among the hidden frogs and starts
 * RightDecision for one not found yet. That routine fades the bush, says the count and marks the
 * frog, then either unlocks input or, after the last frog, starts HopOut, which ends the game. The
 * IsFound flags hold the whole progress: the count, the praise, the finger help and the end are
 * all worked out from them.
 */
#include "content/woodland_birds/frog/find_frog_game.h"

#include "content/woodland_birds/frog/frog_hop.h"
#include "foundation/collections/pointers.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/awaited_step.h"
#include "scenario/steps/object_steps.h"

namespace content::frog {

REGISTER_TYPE(FindFrogGame);

void FindFrogGame::CheckFields() const
{
    // RightDecision indexes the sounds without a check: five frogs use indexes 0 to 4, so they
    // need at least five sounds.
    if (_countSounds.size() < _frogsData.size())
        throw std::invalid_argument("each frog found needs its count");
}

void FindFrogGame::OnTap(const FingerHit& hit)
{
    const Node* tapped = hit.Hit2D.GetNode();
    HiddenFrog* data =
        tapped ? foundation::RecordWith(_frogsData, tapped, [](const HiddenFrog& frog) { return frog.Frog->GetNode(); })
               : nullptr;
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
    TerminateTaskSound();
    PlayActionSound(ActionSound::RightAction, true);
    // Counted before this frog is marked, so the first find gives 0 and picks the first sound;
    // finds 1, 4 and 7 are praised.
    const auto frogsFound = std::ranges::count(_frogsData, true, &HiddenFrog::IsFound);
    if (frogsFound % PraiseEvery == 0)
        PlayPraise();
    // IsFound is set only after the speech, so until then a second tap on this frog would pass the
    // check in OnTap and count it twice.
    BaseInput.IsLock = true;

    co_await Perform(Make<FadeScenario>(
        FadeScenarioData{.Target = data.Bush, .Fade = 0, .Duration = BushFadeSeconds, .WaitForEnd = true}));
    co_await Saying(data.Frog, AudioNames::FROG_4, AnimationFrog::Croaks);
    co_await Saying(_countSounds[frogsFound]);
    data.IsFound = true;
    if (frogsFound + 1 < std::ssize(_frogsData))
        BaseInput.IsLock = false;
    else
        StartRoutine(HopOut());
}

void FindFrogGame::FingerHelp()
{
    const auto hidden = std::ranges::find(_frogsData, false, &HiddenFrog::IsFound);
    if (hidden != _frogsData.end())
        ShowFingerAtPoint(hidden->Frog->GetNode()->Position());
}

Routine FindFrogGame::HopOut()
{
    std::vector<RoutineHandle> hops;
    for (const HiddenFrog& data : _frogsData) {
        SkeletonRenderer* frog = data.Frog;
        frog->SetSkeletonScaleX(frog->GetNode()->Position().x < data.FinalFrogPoint->Position().x ? -1 : 1);
        hops.push_back(StartRoutine(HopTo(frog, data.FinalFrogPoint->Position())));
    }
    // A hop lasts 1.3 seconds, 0.3 to take off and 1 in flight, so this wait decides the end;
    // awaiting the handles matters only if hops grow longer than it.
    co_await Seconds(EndAtLeastSeconds);
    for (const RoutineHandle& hop : hops)
        co_await hop;
    GameOver();
}

} // namespace content::frog
