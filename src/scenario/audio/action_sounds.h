#pragma once

#include "engine/audio/audio_source.h"
#include "scenario/episode_screens.h"
#include "scenario/step.h"

namespace scenario {

ENUM(ActionSound, WrongAction, RightAction, MenuTap, EndAnimalPart, LineDraw, PlayButtonClick, PlayerTap, RightAction2,
     Appear);

class ActionSoundsSettings : public DataAsset {
public:
    struct SoundSetting {
        ActionSound Key = ActionSound::WrongAction;
        AudioClip* Clip = nullptr;
        bool IsLoop = false;

        RECORD_FIELDS(Key, Clip, IsLoop)
    };

    /// The override's entry if it has a clip. Throws unless there is otherwise exactly one.
    const SoundSetting& GetSound(ActionSound key) const;

private:
    std::vector<SoundSetting> _setting;
    ActionSoundsSettings* _override = nullptr;

    FIELDS(DataAsset, _setting, _override)
};

/// Plays the short sounds that answer what the child does, and a soft tap at every touch.
class ActionSoundsPlayer : public Component, public IPaused {
public:
    /// Gives the clip's length. With `waitForEnd` the same sound is left to play on, and the answer is 0.
    float PlaySound(ActionSound key, bool waitForEnd = false);
    void PlayUiDefaultClick() { PlaySound(ActionSound::MenuTap, true); }
    void PlayButtonClick() { PlaySound(ActionSound::PlayButtonClick, true); }
    void StopSound();

    void Pause() override;
    void UnPause() override;

    AudioSource* MainAudioSource();
    AudioSource* TapAudioSource();
    /// A spare source, for whoever needs one.
    AudioSource* DefaultAudioSource();

    void AddNeededComponents() override { GetNode()->EnsureComponent<AudioSource>(); }

private:
    void OnFrame() override;
    float PlayClipOnSource(AudioSource* source, ActionSound key, bool waitForEnd);
    AudioSource* AddSourceTo(Node* node);

    ActionSoundsSettings* _settings = nullptr;
    AudioSource* _audioSource = nullptr;
    AudioSource* _defaultAudioSource = nullptr;
    AudioSource* _tapAudioSource = nullptr;

    FIELDS(Component, Required(_settings), _audioSource)
    METHODS(Component, &ActionSoundsPlayer::PlayUiDefaultClick, &ActionSoundsPlayer::PlayButtonClick,
            &ActionSoundsPlayer::StopSound)
};

} // namespace scenario
