#pragma once

#include "menu/framework/window_controller.h"
#include "scenario/audio/sound_settings.h"

namespace menu {

/// Where the two sliders stand, from 0 to 1.
struct SoundSettingsModel {
    float Sound = 1;
    float Music = 1;
};

class SoundSettingsView final : public WindowView {
public:
    SoundSettingsModel Model;
    Event<const SoundSettingsModel&> OnSoundsSettingsChanged;

    void Show() override;
    void SetSound(float position);
    void SetMusic(float position);

private:
    void OnCreate() override;

    Slider* _soundSlider = nullptr;
    Slider* _musicSlider = nullptr;

    FIELDS(WindowView, Required(_soundSlider), Required(_musicSlider))
};

/// Saves every move of a slider at once. Making it gives the mixer the stored volumes.
class SoundSettingsController final : public WindowController<SoundSettingsView> {
public:
    SoundSettingsController(SoundSettingsView* view, MenuUiView* menuUiView, IMenuContext* menuContext,
                            scenario::SoundSettingsStorage* storage);

    void Initialize(const Arguments& args) override;

private:
    void Store(const SoundSettingsModel& model);
    void ApplyStoredVolumes() const;

    scenario::AudioMixerController _musicAudioMixerController;
    scenario::AudioMixerController _soundAudioMixerController;
};

} // namespace menu
