/*
 * Wires up the scene's sound players on the first frame and then passes pause and resume on to
 * them. Animations are registered with the event player, the opening ambience starts, and the
 * profile's volume is tied to the Sound mixer group. Other sources in the scene are paused through
 * a list that is either given or gathered here.
 */
#include "scenario/audio/cartoon_audio_controller.h"

namespace scenario {

void CartoonAudioController::OnFirstFrame()
{
    for (SkeletonRenderer* animation : _animations)
        _animationEventSoundsPlayer->RegisterAnimation(animation);
    for (AnimatorControllerEventHandler* handler : _animatorControllerEvents)
        _animationEventSoundsPlayer->RegisterAnimation(handler);
    _environmentSoundsPlayer->Play(_startEnvironmentSound);
    // The volume is applied at once and again on each change. The captured controller is a copy,
    // but it points to the model inside the storage asset.
    _profileVolume.emplace(AudioVolumeType::Sound, [mixer = SoundMixer()](float volume) { mixer.SetVolume(volume); });
    // A list given by the scene is kept as it is, and its sources keep their mixer groups.
    if (_pausableSounds.empty())
        ValidateAudioSources();
}

AudioMixerController CartoonAudioController::SoundMixer() const
{
    AudioMixerModel* model = _soundSettingsStorage->GetAudioMixerView(AudioVolumeType::Sound);
    if (!model)
        throw ContentError(_soundSettingsStorage->Path() + " lacks the Sound group");
    return AudioMixerController(*model);
}

AudioSource* CartoonAudioController::GetFreeCustomSource() const
{
    const auto free = std::ranges::find_if_not(_customSoundsSources, &AudioSource::IsPlaying);
    // When all are busy the caller gets a source that is still playing. The list must not be
    // empty.
    return free != _customSoundsSources.end() ? *free : _customSoundsSources.front();
}

void CartoonAudioController::Pause()
{
    _voicesSource->Pause();
    _actionSoundsPlayer->Pause();
    _environmentSoundsPlayer->Pause();
    _animationEventSoundsPlayer->Pause();
    for (AudioSource* source : _pausableSounds) {
        // A listed source may have been destroyed since the list was made.
        if (engine::IsAlive(source))
            source->Pause();
    }
}

void CartoonAudioController::UnPause()
{
    _voicesSource->UnPause();
    _actionSoundsPlayer->UnPause();
    _environmentSoundsPlayer->UnPause();
    _animationEventSoundsPlayer->UnPause();
    for (AudioSource* source : _pausableSounds) {
        if (engine::IsAlive(source))
            source->UnPause();
    }
}

void CartoonAudioController::ValidateAudioSources()
{
    _pausableSounds = FindComponents<AudioSource>(Inactive::Include);
    // Sources under the hub are left to its own players, and persistent ones do not belong to this
    // scene. Dropping them before the loop below also keeps their mixer groups unchanged.
    std::erase_if(_pausableSounds, [this](const AudioSource* source) {
        return source->GetNode()->IsWithin(GetNode()) || source->GetNode()->IsPersistent();
    });
    for (AudioSource* source : _pausableSounds)
        SoundMixer().SetUpAudioSource(source);
}

REGISTER_TYPE(CartoonAudioController);

} // namespace scenario
