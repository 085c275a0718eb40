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

void TapGame::CelebrateAndEnd(float afterSeconds)
{
    EndPlay();
    PlayWinParticles();
    PlayPraise();
    Delay(this, afterSeconds, [this] { GameOver(); });
}

IGameScenario* TapGame::Say(SkeletonRenderer* who, AudioClip* line, AnimationId talk, Name idle, Action onEnd)
{
    auto* step = Make<SkeletonAnimationTalkScenario>(SkeletonAnimationTalkScenarioData{.Character = who,
                                                                                       .TalkAnimation = std::move(talk),
                                                                                       .IdleAnimation = std::move(idle),
                                                                                       .Source = VoiceSource(),
                                                                                       .Clip = line,
                                                                                       .ParentComponent = this,
                                                                                       .WaitForEnd = true});
    step->StartScenario(std::move(onEnd));
    return step;
}

} // namespace minigame
