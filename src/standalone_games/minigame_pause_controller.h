#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/ui_text.h"
#include "menu/pause_menu_controller.h"

namespace standalone_games {

using namespace engine;

/// What the pause screen shows and saves of a game.
class IMinigameScoreContainer {
public:
    virtual int Stars() const = 0;

protected:
    ~IMinigameScoreContainer() = default;
};

/// The pause screen of a game that is a scene of its own: it silences the scene's sources, shows the stars, and adds
/// them to the profile when the child restarts or leaves.
class MinigamePauseController : public menu::BasePauseMenuController {
public:
    void ShowPauseMenu() override;
    void HidePauseMenu() override;
    void Restart() override;
    void BackToMenu() override;

    void SetStarsContainer(const IMinigameScoreContainer* container) { _starsContainer = container; }
    /// Lists every source of the scene but the background music's.
    void ValidateAudioSources();

private:
    void SaveScore() const;
    void Silence();

    UiText* _starsCount = nullptr;
    /// Every source of the scene but the music's, unless the scene lists them.
    std::vector<AudioSource*> _pausedSources;
    const IMinigameScoreContainer* _starsContainer = nullptr;
    bool _isSourcesListed = false;

    FIELDS(menu::BasePauseMenuController, _starsCount, _pausedSources)
};

} // namespace standalone_games
