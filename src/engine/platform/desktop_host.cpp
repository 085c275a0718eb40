/*
 * Serves the engine's desktop needs: SDL handles the clipboard, the opening of addresses and the
 * screen saver, and ALSA reads the master volume. MakeDesktopHost hands out the one implementation
 * behind the Host interface. The mixer is opened once, as the host is made, and each volume
 * reading goes back to it. Without a mixer, volume readings are empty and the rest still works.
 */
#include "engine/core/log.h"
#include "engine/platform/host.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace engine {
namespace {

/// A machine without a sound card is nothing to complain about on the terminal.
void IgnoreSoundCardError(const char*, int, const char*, int, const char*, ...) {}

/// The master control of the default sound card. Sound servers offer their own volume under the same name.
class MasterVolumeControl {
public:
    MasterVolumeControl()
    {
        // Set before the mixer is opened, since ALSA would print a failed opening to stderr. The
        // handler holds for the whole process.
        snd_lib_error_set_handler(IgnoreSoundCardError);
        snd_mixer_t* mixer = nullptr;
        if (snd_mixer_open(&mixer, 0) < 0)
            return;
        _mixer.reset(mixer);
        // Any failed step closes the mixer again, so a non-null one is always attached, registered
        // and loaded.
        if (snd_mixer_attach(mixer, "default") < 0 || snd_mixer_selem_register(mixer, nullptr, nullptr) < 0 ||
            snd_mixer_load(mixer) < 0)
            _mixer.reset();
    }

    std::optional<VolumeLevel> Read()
    {
        snd_mixer_elem_t* master = FindMaster();
        long lowest = 0;
        long highest = 0;
        long volume = 0;
        // An empty range counts as no volume, which also keeps the division below from dividing by
        // zero.
        if (!master || snd_mixer_selem_get_playback_volume_range(master, &lowest, &highest) < 0 || highest <= lowest ||
            snd_mixer_selem_get_playback_volume(master, SND_MIXER_SCHN_MONO, &volume) < 0)
            return std::nullopt;
        // Stays 1 if the control has no mute switch and the call fails, so such a control reads as
        // not muted.
        int isOn = 1;
        snd_mixer_selem_get_playback_switch(master, SND_MIXER_SCHN_MONO, &isOn);
        // In a range of 0 to 80, a volume of 20 becomes 0.25.
        return VolumeLevel{
            .Volume = static_cast<float>(volume - lowest) / static_cast<float>(highest - lowest),
            .IsMuted = isOn == 0,
        };
    }

private:
    snd_mixer_elem_t* FindMaster()
    {
        // Takes in what other programs changed since the last reading; without it, ALSA would
        // answer with the values it has cached.
        if (!_mixer || snd_mixer_handle_events(_mixer.get()) < 0)
            return nullptr;
        snd_mixer_elem_t* element = snd_mixer_first_elem(_mixer.get());
        while (element && std::string_view(snd_mixer_selem_get_name(element)) != "Master")
            element = snd_mixer_elem_next(element);
        return element;
    }

    std::unique_ptr<snd_mixer_t, decltype(&snd_mixer_close)> _mixer{nullptr, snd_mixer_close};
};

class DesktopHost final : public Host {
public:
    std::string ClipboardText() override
    {
        // SDL allocates the text, so SDL_free must release it, after the return value has been
        // copied from it.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    std::optional<VolumeLevel> ReadVolume() override { return _volume.Read(); }

    void KeepScreenAwake(bool awake) override
    {
        if (awake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

private:
    bool Launch(const std::string& address) override
    {
        // The address becomes one argument of the desktop's opener; no shell reads it.
        if (SDL_OpenURL(address.c_str()) == 0)
            return true;
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
        return false;
    }

    MasterVolumeControl _volume;
};

} // namespace

std::unique_ptr<Host> MakeDesktopHost()
{
    return std::make_unique<DesktopHost>();
}

} // namespace engine
