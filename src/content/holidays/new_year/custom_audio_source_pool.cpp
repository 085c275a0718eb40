/*
 * Gathers the audio sources on the node when created, adds more up to the set count, then plays
 * each clip on the first silent one. Nothing here removes a source, so the pool only grows.
 */
#include "content/holidays/new_year/custom_audio_source_pool.h"

namespace content::new_year {

REGISTER_TYPE(CustomAudioSourcePool);

void CustomAudioSourcePool::OnCreate()
{
    _sources = GetNode()->AllAttached<AudioSource>();
    // The count is a least total: with `_sourceCount` 4 and one source already attached, three are
    // added.
    while (std::ssize(_sources) < _sourceCount)
        AddSource();
}

AudioSource* CustomAudioSourcePool::AddSource()
{
    auto* source = GetNode()->AddComponent<AudioSource>();
    source->SetGroup(_mixerGroup);
    _sources.push_back(source);
    return source;
}

AudioSource* CustomAudioSourcePool::FreeSource() const
{
    const auto free = std::ranges::find_if(_sources, [](const AudioSource* source) { return !source->IsPlaying(); });
    return free == _sources.end() ? nullptr : *free;
}

void CustomAudioSourcePool::PlaySound(AudioClip* clip, float volume, bool forcePlay)
{
    AudioSource* source = FreeSource();
    if (!source && forcePlay)
        source = AddSource();
    if (!source || !clip)
        return;
    source->SetVolume(volume);
    source->PlayClip(clip);
}

} // namespace content::new_year
