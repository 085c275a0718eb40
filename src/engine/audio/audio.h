#pragma once

#include "engine/audio/audio_output.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace engine {

class AudioSource;

/// `Sound` and `Music` both pass through `Main`.
ENUM(MixerGroup, Main, Sound, Music);

/// The loudness of each group in decibels, 0 at first and kept across scenes.
/// As a parameter a group's level is named "MainVolume", "SoundVolume" or "MusicVolume".
class AudioMixer {
public:
    static constexpr float Silence = -80;
    static constexpr float Loudest = 20;

    static float Level(MixerGroup group);
    static void SetLevel(MixerGroup group, float decibels);
    // Both throw std::invalid_argument for a name that is none of the three.
    static float Parameter(std::string_view name);
    static void SetParameter(std::string_view name, float decibels);

    /// What a source in this group is multiplied by, with `Main` counted in.
    static float Gain(MixerGroup group);
};

class Audio {
public:
    /// The game is silent until it is given an output, which is done before anything plays.
    static void SetOutput(std::unique_ptr<AudioOutput> output);
    static AudioOutput& Output();

    static Event<const AudioClip&, const AudioSource&>& OnClipStarted();
    /// A clip that a source played is over: true when it played to its end, false when it was stopped before it. A
    /// looping clip ends only so.
    static Event<const AudioClip&, const AudioSource&, bool>& OnClipEnded();
};

} // namespace engine
