/*
 * Connects two sliders with the current profile's volumes and the audio mixers. The controller
 * loads the stored volumes into the view's model when it is constructed; from then on the sliders
 * keep that model current. Each change raises the whole model, which the controller writes to the
 * profile, applies to the mixers and saves.
 */
#include "menu/windows/sound_settings.h"

#include "app/profile/profile_manager.h"
#include "engine/scene/scene.h"

namespace menu {
namespace {

/// The voice tells the child what to do, so it cannot be switched off altogether.
constexpr float QuietestVoice = 0.1f;

scenario::AudioMixerController MixerOf(scenario::SoundSettingsStorage* storage, scenario::AudioVolumeType type)
{
    scenario::AudioMixerModel* model = storage->GetAudioMixerView(type);
    // Both mixers are fetched while the controller is constructed, so a missing one shows up then
    // and not at the first slider move.
    if (!model)
        throw std::invalid_argument("The sound settings have no mixer for " + NameOf(type));
    return scenario::AudioMixerController(*model);
}

} // namespace

REGISTER_TYPE(SoundSettingsView);

void SoundSettingsView::OnCreate()
{
    _soundSlider->OnValueChanged.Add(this, &SoundSettingsView::SetSound);
    _musicSlider->OnValueChanged.Add(this, &SoundSettingsView::SetMusic);
}

void SoundSettingsView::Show()
{
    // Set quietly because these values come from the model; reporting them as changes would store
    // and save them again.
    _soundSlider->SetValueQuietly(Model.Sound);
    _musicSlider->SetValueQuietly(Model.Music);
    WindowView::Show();
}

void SoundSettingsView::SetSound(float position)
{
    Model.Sound = position;
    OnSoundsSettingsChanged.Raise(Model);
}

void SoundSettingsView::SetMusic(float position)
{
    Model.Music = position;
    OnSoundsSettingsChanged.Raise(Model);
}

SoundSettingsController::SoundSettingsController(SoundSettingsView* view, MenuUiView* menuUiView,
                                                 IMenuContext* menuContext, scenario::SoundSettingsStorage* storage)
    : WindowController(view, menuUiView, menuContext),
      _musicAudioMixerController(MixerOf(storage, scenario::AudioVolumeType::Music)),
      _soundAudioMixerController(MixerOf(storage, scenario::AudioVolumeType::Sound))
{
    const app::AudioSettings& stored = app::ProfileManager::CurrentProfile()->GetAudioSettings();
    // Undoes the scaling in Store: a stored voice volume of 0.55 puts the slider at (0.55 - 0.1) /
    // 0.9 = 0.5. Music is taken as it is.
    view->Model = {.Sound = InverseLerp(QuietestVoice, 1, stored.VoiceVolume()), .Music = stored.MusicVolume()};
    view->OnSoundsSettingsChanged.Add(this, &SoundSettingsController::Store);
    ApplyStoredVolumes();
}

void SoundSettingsController::Initialize(const Arguments&)
{
    EnableView();
    _view->Show();
}

void SoundSettingsController::Store(const SoundSettingsModel& model)
{
    app::Profile* profile = app::ProfileManager::CurrentProfile();
    // The slider's 0 to 1 is squeezed into 0.1 to 1, so its lowest position still stores 0.1.
    // Music has no such floor.
    profile->GetAudioSettings().SetVoiceVolume(Lerp(QuietestVoice, 1.0f, model.Sound));
    profile->GetAudioSettings().SetMusicVolume(model.Music);
    ApplyStoredVolumes();
    profile->SaveProgress();
}

void SoundSettingsController::ApplyStoredVolumes() const
{
    // Reads the profile and not the slider positions, since the voice volume there is already
    // scaled for the mixer.
    const app::AudioSettings& stored = app::ProfileManager::CurrentProfile()->GetAudioSettings();
    _soundAudioMixerController.SetVolume(stored.VoiceVolume());
    _musicAudioMixerController.SetVolume(stored.MusicVolume());
}

} // namespace menu
