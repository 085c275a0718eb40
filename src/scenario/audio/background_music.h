#pragma once

#include "app/game_structure.h"
#include "scenario/audio/cross_fader.h"
#include "scenario/audio/profile_volume.h"

namespace scenario {

/// Plays the scene's tune: the one named after the scene, else after its episode, else after its topic, else the
/// second of the list.
class BackgroundMusic : public CrossFader {
public:
    struct SceneMusic {
        std::string Name;
        std::string AudioName;

        engine::AudioClip* AudioClip() const;
        void CheckFields() const;

        RECORD_FIELDS(Name, AudioName)
    };

    BackgroundMusic() : CrossFader(MixerGroup::Music) {}

    /// Fades to the scene's own tune, or else to the clip; without one, to silence.
    void ChangeBackgroundMusic(float transition, bool useDefaultMusic, AudioClip* customClip = nullptr);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _profileVolume.reset(); }

    void SetSceneMusic();
    bool CheckMusic(std::string_view name);
    void Play(AudioClip* clip, float transition);

    std::vector<SceneMusic> _sceneMusics;
    app::GameStructure* _gameStructure = nullptr;
    AudioClip* _defaultMusic = nullptr;
    AudioClip* _currentMusic = nullptr;
    std::optional<ProfileVolume> _profileVolume;
    float _volume = 1;

    FIELDS(CrossFader, _sceneMusics, _gameStructure)
};

} // namespace scenario
