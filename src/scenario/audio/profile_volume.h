#pragma once

#include "app/profile/audio_settings.h"
#include "scenario/audio/sound_settings.h"

namespace scenario {

/// Tells one of the current profile's volumes, now and whenever it or the profile changes, for as long as it exists.
class ProfileVolume : public Entity {
public:
    ProfileVolume(AudioVolumeType type, std::function<void(float)> apply);

private:
    void Follow(app::AudioSettings* settings);

    AudioVolumeType _type;
    std::function<void(float)> _apply;
    /// Owns the subscription to the settings that are followed now.
    std::unique_ptr<Entity> _following;
};

} // namespace scenario
