#include "minigame/game_base.h"

#include "minigame/finger.h"
#include "minigame/particle_player.h"
#include "scenario/audio/cartoon_audio_controller.h"

namespace minigame {
namespace {

constexpr float FingerLingerSeconds = 2;

} // namespace

void GameBase::BeginRun(Action complete)
{
    _completeAction = std::move(complete);
    _isOver = false;
}

bool GameBase::FinishRun()
{
    if (std::exchange(_isOver, true))
        return false;
    if (const Action complete = std::exchange(_completeAction, nullptr))
        complete();
    return true;
}

void GameBase::BindServices(Component* host, const IMiniGameData& services)
{
    _host = host;
    CommonData = services;
}

AudioSource* GameBase::VoiceSourceIfAny() const
{
    return Hub() ? Hub()->VoicesSource() : nullptr;
}

PlaySoundScenario* GameBase::Speak(AudioClip* clip, Action onEnd)
{
    auto* sound = Make<PlaySoundScenario>(PlaySoundScenarioData{
        .Clip = clip, .Source = VoiceSourceIfAny(), .ParentComponent = _host, .WaitForEnd = true});
    sound->StartScenario(std::move(onEnd));
    return sound;
}

float GameBase::Say(const Line& line, Action onEnd)
{
    AudioClip* clip = ClipOf(line);
    Speak(clip, std::move(onEnd));
    return LengthOf(clip);
}

float GameBase::PlayActionSound(ActionSound sound, bool waitForEnd) const
{
    return Hub() ? Hub()->ActionSoundsPlayer()->PlaySound(sound, waitForEnd) : 0;
}

float GameBase::PlayPraise() const
{
    return AudioList && Hub() ? AudioList->PlayCorrectAudio(Hub()->VoicesSource()) : 0;
}

float GameBase::PlayTryAgain() const
{
    return AudioList && Hub() ? AudioList->PlayIncorrectAudio(Hub()->VoicesSource()) : 0;
}

void GameBase::ShowFingerAtPoint(Vec2 point, bool loop) const
{
    Finger* finger = HintFinger();
    if (!finger)
        return;
    if (loop)
        finger->InitInPoint(point).OnComplete([finger] { finger->LoopTapAnimation(); });
    else
        finger->TapOnceAt(point, FingerLingerSeconds);
}

void GameBase::HideFinger() const
{
    if (Finger* finger = HintFinger())
        finger->Hide();
}

void GameBase::PlayShortParticlesAtPoint(Vec2 point) const
{
    if (ParticlePlayer* particles = Particles())
        particles->PlayShort(point);
}

void GameBase::PlayHighlightParticlesAtPoint(Vec2 point) const
{
    if (ParticlePlayer* particles = Particles())
        particles->ParticleHighlighter()->InitInPoint(point);
}

void GameBase::PlayWinParticles() const
{
    if (ParticlePlayer* particles = Particles(); particles && CommonData->Camera)
        particles->PlayWinParticles(CommonData->Camera);
}

Tween GameBase::After(float seconds, Action action) const
{
    return Delay(_host, seconds, std::move(action));
}

} // namespace minigame
