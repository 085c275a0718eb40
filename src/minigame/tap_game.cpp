#include "minigame/tap_game.h"

#include "scenario/steps/awaited_step.h"

namespace minigame {

void TapGame::OnFingerDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    TimeHelpInvoker.Reset();
    OnTap(hit);
}

void TapGame::RewardTap(const FingerHit& hit, RightSound sound) const
{
    PlayShortParticlesAtPoint(hit.Point());
    PlayActionSound(ActionSound::RightAction, sound == RightSound::PlayOn);
}

void TapGame::BeginAnswer()
{
    ResetHelpers();
    TerminateTaskSound();
    AllowInput(false);
}

Routine TapGame::Narration(AudioClip* line)
{
    const Completion said;
    PlayCustomSound(line, true, said.Callback());
    co_await said.Wait();
}

Routine TapGame::Speech(SkeletonRenderer* who, AudioClip* line, AnimationId talk, Name idle)
{
    const Completion said;
    Say(who, line, std::move(talk), std::move(idle), said.Callback());
    co_await said.Wait();
}

} // namespace minigame
