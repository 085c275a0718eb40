#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace content::new_year {

using namespace engine;

/// The audio sources of its node, for effect sounds that overlap: fireworks and snowballs.
///
///     Effects: {content::new_year::CustomAudioSourcePool: {sourceCount: 4}}
class CustomAudioSourcePool : public Component {
public:
    /// The first that is silent, in the order of the node's sources; null when all of them play.
    AudioSource* FreeSource() const;
    /// On a silent source. When all of them play, `forcePlay` adds one to the pool; otherwise the sound is left out.
    void PlaySound(AudioClip* clip, float volume, bool forcePlay);

    const std::vector<AudioSource*>& Sources() const { return _sources; }

private:
    void OnCreate() override;
    AudioSource* AddSource();

    MixerGroup _mixerGroup = MixerGroup::Sound;
    /// Sources that it makes at the start, besides those on its node.
    int _sourceCount = 0;
    std::vector<AudioSource*> _sources;

    FIELDS(Component, _mixerGroup, _sourceCount)
};

} // namespace content::new_year
