#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

/// Names one sounding clip. It stays harmless to use after the clip has ended.
enum class VoiceId : std::uint32_t { None };

struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;
    bool Loop = false;
    bool IsPaused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// Where sound goes. The engine keeps the time of every clip itself and never asks the output for it, so a game plays
/// the same whichever output it has. This base is the silent one.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual VoiceId Start(AudioClip& /*clip*/, float /*fromSeconds*/, const VoiceSettings&) { return VoiceId::None; }
    virtual void Adjust(VoiceId, const VoiceSettings&) {}
    virtual void Stop(VoiceId) {}
    /// Holds every voice where it is, while the application is paused.
    virtual void Suspend(bool /*isSuspended*/) {}
};

/// The default sound device, or the silent output on a machine that has none.
std::unique_ptr<AudioOutput> OpenSoundDevice();

} // namespace engine
