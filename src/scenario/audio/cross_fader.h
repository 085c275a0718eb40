#pragma once

#include "engine/audio/audio_source.h"
#include "scenario/step.h"

namespace scenario {

/// Plays one long clip at a time on the two audio sources of its node, fading from each to the next.
class CrossFader : public Component {
public:
    /// The one that is heard, and the one on which the next clip fades in.
    AudioSource* PrimarySource() const { return Sources().at(_primarySourceIndex); }
    AudioSource* SecondarySource() const { return Sources().at(1 - _primarySourceIndex); }

    void AddNeededComponents() override;

protected:
    explicit CrossFader(MixerGroup group) : _group(group) { SkipFrameHooks(); }

    std::vector<AudioSource*> Sources() const { return GetNode()->AllAttached<AudioSource>(); }
    /// Without a clip it fades to silence.
    void FadeTo(AudioClip* clip, float seconds, float volume, bool loop);

private:
    MixerGroup _group;
    size_t _primarySourceIndex = 0;
    Tween _playingSequence;
};

} // namespace scenario
