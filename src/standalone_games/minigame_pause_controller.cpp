/*
 * Quiets the scene behind the pause screen and books the score on the way out. All steps share
 * _pausedSources: opening the screen pauses the sources, closing it resumes them, and restarting
 * or leaving turns their volume to zero before the stars go to the profile.
 */
#include "standalone_games/minigame_pause_controller.h"

#include "app/profile/profile_manager.h"
#include "engine/scene/scene.h"
#include "scenario/audio/background_music.h"

namespace standalone_games {

REGISTER_TYPE(MinigamePauseController);

void MinigamePauseController::ShowPauseMenu()
{
    if (_pausedSources.empty())
        ValidateAudioSources(); // A scene that lists none has them found now.
    for (AudioSource* source : _pausedSources)
        source->Pause();
    BasePauseMenuController::ShowPauseMenu();
    // Written at each opening, as the score may have grown since the last pause.
    if (_starsContainer && _starsCount)
        _starsCount->SetText(std::to_string(_starsContainer->Stars()));
}

void MinigamePauseController::HidePauseMenu()
{
    for (AudioSource* source : _pausedSources)
        source->UnPause();
    BasePauseMenuController::HidePauseMenu();
}

void MinigamePauseController::Restart()
{
    BasePauseMenuController::Restart();
    Silence();
    SaveScore();
}

void MinigamePauseController::BackToMenu()
{
    BasePauseMenuController::BackToMenu();
    Silence();
    SaveScore();
}

void MinigamePauseController::Silence()
{
    // At volume zero, anything that still plays or resumes on these sources stays inaudible while
    // the scene is left.
    for (AudioSource* source : _pausedSources)
        source->SetVolume(0);
}

void MinigamePauseController::SaveScore() const
{
    // Adds the rounded number, so a score of 1.4 adds 1.
    if (_starsContainer)
        app::ProfileManager::CurrentProfile()->AddStars(Scenes::CurrentName(), _starsContainer->Stars());
}

void MinigamePauseController::ValidateAudioSources()
{
    std::vector<AudioSource*> music;
    // Without background music the exclusion list stays empty and every source found is taken.
    if (const auto* backgroundMusic = FindComponent<scenario::BackgroundMusic>(Inactive::Include))
        music = {backgroundMusic->PrimarySource(), backgroundMusic->SecondarySource()};
    _pausedSources.clear();
    // Inactive sources are included, so one switched on later is already listed.
    for (AudioSource* source : FindComponents<AudioSource>(Inactive::Include)) {
        if (std::ranges::find(music, source) == music.end())
            _pausedSources.push_back(source);
    }
}

} // namespace standalone_games
