/*
 * Keeps the mixer levels, the current output and the two clip events in one state object, which
 * the static methods fetch through `State`. Levels are held in decibels, clamped when set, and
 * become linear factors only when a gain is asked for. Access by parameter name first resolves the
 * group, then takes the same path.
 */
#include "engine/audio/audio.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct AudioSystem {
    std::unique_ptr<AudioOutput> Output = std::make_unique<AudioOutput>();
    std::array<float, 3> Levels{};
    Event<const AudioClip&, const AudioSource&> OnClipStarted;
    Event<const AudioClip&, const AudioSource&, bool> OnClipEnded;

    AudioSystem()
    {
        // Looks up `Output` when the event fires, so an output set later is the one suspended.
        Application::OnPause().Add(Owner::Process(), [this](bool paused) { Output->Suspend(paused); });
    }
};

MixerGroup GroupOfParameter(std::string_view name)
{
    constexpr std::string_view Suffix = "Volume";
    if (name.ends_with(Suffix)) {
        if (const auto group = ParseEnum<MixerGroup>(name.substr(0, name.size() - Suffix.size())))
            return *group;
    }
    throw std::invalid_argument(fmt::format("The mixer has no parameter '{}'", name));
}

float GainOfLevel(float decibels)
{
    // The formula alone would leave 0.0001 at -80; 0 gives 1 and 20 gives 10.
    return decibels <= AudioMixer::Silence ? 0 : std::pow(10.0f, decibels / 20);
}

} // namespace

float AudioMixer::Level(MixerGroup group)
{
    return State<AudioSystem>().Levels.at(static_cast<size_t>(group));
}

void AudioMixer::SetLevel(MixerGroup group, float decibels)
{
    State<AudioSystem>().Levels.at(static_cast<size_t>(group)) = std::clamp(decibels, Silence, Loudest);
}

float AudioMixer::Parameter(std::string_view name)
{
    return Level(GroupOfParameter(name));
}

void AudioMixer::SetParameter(std::string_view name, float decibels)
{
    SetLevel(GroupOfParameter(name), decibels);
}

float AudioMixer::Gain(MixerGroup group)
{
    const float main = GainOfLevel(Level(MixerGroup::Main));
    // `Main` must not count twice: with both at -20, `Sound` gets 0.1 * 0.1 = 0.01, `Main` itself
    // 0.1.
    return group == MixerGroup::Main ? main : main * GainOfLevel(Level(group));
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> output)
{
    // Destroys the previous output, which ends references obtained from `Output()`.
    State<AudioSystem>().Output = std::move(output);
}

AudioOutput& Audio::Output()
{
    return *State<AudioSystem>().Output;
}

Event<const AudioClip&, const AudioSource&>& Audio::OnClipStarted()
{
    return State<AudioSystem>().OnClipStarted;
}

Event<const AudioClip&, const AudioSource&, bool>& Audio::OnClipEnded()
{
    return State<AudioSystem>().OnClipEnded;
}

} // namespace engine
