/*
 * Chooses the scene's tune on creation and crossfades whenever another is asked for. The profile's
 * music volume is stored as well as applied, because each new fade needs it as its target.
 */
#include "scenario/audio/background_music.h"

namespace scenario {

AudioClip* BackgroundMusic::SceneMusic::AudioClip() const
{
    return Assets::Find<engine::AudioClip>("BACKGROUND MUSIC/" + AudioName);
}

void BackgroundMusic::SceneMusic::CheckFields() const
{
    if (!AudioName.empty() && !AudioClip())
        throw ContentError(fmt::format("there is no tune '{}'", AudioName));
}

void BackgroundMusic::OnCreate()
{
    OnEnable(); // The first fade needs the volume.
    SetSceneMusic();
}

void BackgroundMusic::OnEnable()
{
    // OnCreate calls this directly, so a later call must not subscribe again. Disabling clears the
    // subscription, and the next enabling reads the volume afresh.
    if (_profileVolume)
        return;
    _profileVolume.emplace(AudioVolumeType::Music, [this](float volume) {
        _volume = volume;
        for (AudioSource* source : Sources())
            source->SetVolume(volume);
    });
}

void BackgroundMusic::SetSceneMusic()
{
    constexpr size_t fallback = 1;
    const std::string& scene = Scenes::CurrentName();
    if (CheckMusic(scene))
        return;
    if (const app::GameTopic* topic = _gameStructure ? _gameStructure->GetGameTopicBySceneName(scene) : nullptr) {
        if (CheckMusic(topic->FindCartoon(scene)->Name) || CheckMusic(topic->Name()))
            return;
    }
    // The fallback is the entry at index 1, so a list of one entry has none.
    if (_sceneMusics.size() > fallback)
        CheckMusic(_sceneMusics[fallback].Name);
}

bool BackgroundMusic::CheckMusic(std::string_view name)
{
    const auto music = std::ranges::find(_sceneMusics, name, &SceneMusic::Name);
    if (music == _sceneMusics.end())
        return false;
    // The answer tells whether the name is listed, not whether a clip was found. A listed name
    // ends the search even if its tune is null.
    _defaultMusic = music->AudioClip();
    Play(_defaultMusic, 0);
    return true;
}

void BackgroundMusic::ChangeBackgroundMusic(float transition, bool useDefaultMusic, AudioClip* customClip)
{
    Play(useDefaultMusic ? _defaultMusic : customClip, transition);
}

void BackgroundMusic::Play(AudioClip* clip, float transition)
{
    // Stores the request and compares it with the previous one, so asking for the current tune
    // again neither restarts it nor fades it.
    if (std::exchange(_currentMusic, clip) != clip)
        FadeTo(clip, transition, _volume, true);
}

REGISTER_TYPE(BackgroundMusic);

} // namespace scenario
