/*
 * Finds the clip set for an action and plays it on an audio source. Requested sounds go to the
 * main source, while pointer presses are noticed each frame and sound on a source of their own, so
 * that a tap does not cut off an action's sound. The sources are found or made on first use, and
 * pausing covers all three.
 */
#include "scenario/audio/action_sounds.h"

#include "engine/input/input.h"
#include "scenario/audio/audio_list.h"

namespace scenario {

const ActionSoundsSettings::SoundSetting& ActionSoundsSettings::GetSound(ActionSound key) const
{
    if (_override) {
        // An override's entry counts only if it has a clip; otherwise the search falls back to
        // these settings.
        const auto preferred = std::ranges::find(_override->_setting, key, &SoundSetting::Key);
        if (preferred != _override->_setting.end() && preferred->Clip)
            return *preferred;
    }
    // Both a missing and a doubled entry throw, so the search below surely finds one.
    if (std::ranges::count(_setting, key, &SoundSetting::Key) != 1)
        throw ContentError(fmt::format("{} needs exactly one entry for {}", Path(), NameOf(key)));
    return *std::ranges::find(_setting, key, &SoundSetting::Key);
}

float ActionSoundsPlayer::PlaySound(ActionSound key, bool waitForEnd)
{
    return PlayClipOnSource(MainAudioSource(), key, waitForEnd);
}

void ActionSoundsPlayer::StopSound()
{
    MainAudioSource()->Stop();
    MainAudioSource()->SetClip(nullptr);
}

void ActionSoundsPlayer::Pause()
{
    for (AudioSource* source : {MainAudioSource(), TapAudioSource(), DefaultAudioSource()})
        source->Pause();
}

void ActionSoundsPlayer::UnPause()
{
    for (AudioSource* source : {MainAudioSource(), TapAudioSource(), DefaultAudioSource()})
        source->UnPause();
}

AudioSource* ActionSoundsPlayer::MainAudioSource()
{
    if (!_audioSource)
        _audioSource = Attached<AudioSource>();
    return _audioSource;
}

AudioSource* ActionSoundsPlayer::TapAudioSource()
{
    if (!_tapAudioSource)
        _tapAudioSource = AddSourceTo(Node::Create("TapSound", GetNode()));
    return _tapAudioSource;
}

AudioSource* ActionSoundsPlayer::DefaultAudioSource()
{
    if (!_defaultAudioSource)
        _defaultAudioSource = AddSourceTo(GetNode());
    return _defaultAudioSource;
}

AudioSource* ActionSoundsPlayer::AddSourceTo(Node* node)
{
    // Read before the new source is added, so that the main one is looked up while the node has no
    // second source.
    const MixerGroup group = MainAudioSource()->Group();
    auto* source = node->AddComponent<AudioSource>();
    source->SetGroup(group);
    return source;
}

void ActionSoundsPlayer::OnFrame()
{
    if (Input::WasPointerPressed())
        PlayClipOnSource(TapAudioSource(), ActionSound::PlayerTap, false);
}

float ActionSoundsPlayer::PlayClipOnSource(AudioSource* source, ActionSound key, bool waitForEnd)
{
    const ActionSoundsSettings::SoundSetting& sound = _settings->GetSound(key);
    // A sound that is to be heard out is not restarted by a repeat; the caller then gets 0 instead
    // of a length.
    if (waitForEnd && source->Clip() == sound.Clip && source->IsPlaying())
        return 0;
    source->SetLooping(sound.IsLoop);
    source->PlayClip(sound.Clip);
    return LengthOf(sound.Clip);
}

REGISTER_TYPE(ActionSoundsSettings);
REGISTER_TYPE(ActionSoundsPlayer);

} // namespace scenario
