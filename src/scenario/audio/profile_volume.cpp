/*
 * Passes the current profile's music or voice volume to a callback, first on construction and then
 * on every change of volume or profile.
 */
#include "scenario/audio/profile_volume.h"

#include "app/profile/profile_manager.h"

namespace scenario {

ProfileVolume::ProfileVolume(AudioVolumeType type, std::function<void(float)> apply)
    : _type(type), _apply(std::move(apply))
{
    const auto follow = [this](app::Profile* profile) { Follow(profile ? &profile->GetAudioSettings() : nullptr); };
    follow(app::ProfileManager::CurrentProfile());
    app::ProfileManager::OnProfileChange().Add(this, follow);
}

void ProfileVolume::Follow(app::AudioSettings* settings)
{
    // Replacing the entity ends the subscription to the previous settings. It comes before the
    // null check so that losing the profile also ends it.
    _following = std::make_unique<Entity>();
    // Without a profile the level is full.
    if (!settings)
        return _apply(1);
    const bool isMusic = _type == AudioVolumeType::Music;
    (isMusic ? settings->OnMusicVolumeChange : settings->OnVoiceVolumeChange).Add(_following.get(), _apply);
    _apply(isMusic ? settings->MusicVolume() : settings->VoiceVolume());
}

} // namespace scenario
