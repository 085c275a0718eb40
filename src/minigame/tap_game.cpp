/*
 * Lets a tap through only while input is unlocked, restarting the idle time first, and gives games
 * a shared reward and lock for answers.
 */
#include "minigame/tap_game.h"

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

} // namespace minigame
