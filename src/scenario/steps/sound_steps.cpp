/*
 * Runs sound as story steps. One plays a clip and may hold the story until its source is silent, a
 * nested one cuts that sound short, and two pass background and environment sound to their players
 * and finish at once.
 */
#include "scenario/steps/sound_steps.h"

namespace scenario {

void PlaySoundScenario::OnStart()
{
    if (_data.Source) {
        _data.Source->SetLooping(_data.IsLoop);
        _data.Source->PlayClip(_data.Clip);
    }
    if (!_data.WaitForEnd)
        ReportDone();
    else if (_data.ParentComponent)
        _data.ParentComponent->StartRoutine(WaitForSilence(DoneCallback()));
    else
        StartRoutine(this, WaitForSilence(DoneCallback()));
}

Routine PlaySoundScenario::WaitForSilence(Action done)
{
    // The first look at the source comes a frame after the clip was started. A time scale of 0
    // keeps the wait going even when the source is silent.
    do {
        co_await NextFrame();
    } while ((_data.Source && _data.Source->IsPlaying()) || Time::Scale() == 0);
    done();
}

void PlaySoundScenario::Kill()
{
    if (_data.Source && _data.Source->Clip() == _data.Clip)
        _data.Source->Stop();
}

void PlaySoundScenario::KillSoundScenario::OnStart()
{
    if (_playSoundScenario)
        _playSoundScenario->Kill();
    ReportDone();
}

void BackgroundSoundScenario::OnStart()
{
    _data.BackgroundPlayer->ChangeBackgroundMusic(_data.TransitionPeriod, _data.UseDefaultMusic,
                                                  _data.CustomBackgroundMusic);
    ReportDone();
}

void EnvironmentSoundScenario::OnStart()
{
    if (_data.EnvironmentSoundType)
        _data.EnvironmentSoundsPlayer->Play(*_data.EnvironmentSoundType, _data.TransitionPeriod, _data.Loop);
    else
        _data.EnvironmentSoundsPlayer->Play(_data.CustomSound, _data.TransitionPeriod, _data.Loop);
    ReportDone();
}

} // namespace scenario
