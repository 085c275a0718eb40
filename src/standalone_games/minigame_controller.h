#pragma once

#include "app/analytics/game_play_analytics_sender.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "minigame/base_input.h"
#include "scenario/timer.h"
#include "standalone_games/minigame_pause_controller.h"

#include <optional>

namespace scenario {
class GamePlayLauncher;
}

namespace standalone_games {

using namespace engine;

/// A game that is a scene of its own: it links the scene to its cell in the menu for analytics, counts the play time
/// of a visit across restarts, keeps a star score, and hands the pause screen what it needs. The game itself runs its
/// levels one after another until the child leaves through the pause screen.
class MinigameController : public Component, public IMinigameScoreContainer {
public:
    static constexpr std::string_view IsCompletedParameterName = "is_completed";
    static constexpr std::string_view IsFirstGameInSessionParameterKey = "is_first";
    static constexpr std::string_view TimeParameterKey = "time";
    static constexpr float StarsIncreaseFactor = 0.1f;

    /// Rounded, a tie going to the even number.
    int Stars() const override;

    /// Play time of the visit, in seconds, without pauses; it runs from the first game's start to a leaving.
    static scenario::Timer& GameTimer();

    minigame::BaseInput BaseInput;

    /// Levels completed in this load of the scene.
    int TimesPlayed() const { return _timesPlayed; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Once, when the scene starts; `forceStart` when a growth-plan runner is present.
    virtual void OnInitializeGame(bool forceStart) = 0;
    /// Once, when the child leaves or restarts.
    virtual void OnGameEnded(int timesPlayed) = 0;

    void IncreaseStars();
    void ShowStarsCounter();
    void HideStarsCounter();
    void OnLevelCompleted();
    void OnAllLevelsCompleted();

    bool IsGrowthPlanActivated() const { return _gamePlayLauncher != nullptr; }
    MinigamePauseController* PauseController() const { return _minigamePauseController; }

private:
    void FindInMenu();
    void OnRestart();
    void EndGame();

    MinigamePauseController* _minigamePauseController = nullptr;
    CanvasGroup* _starsCanvas = nullptr;
    UiText* _starsText = nullptr;

    std::optional<app::GamePlayAnalyticsSender> _sender;
    scenario::GamePlayLauncher* _gamePlayLauncher = nullptr;
    float _stars = 0;
    int _timesPlayed = 0;
    bool _isFirstGameInSession = false;
    bool _isCompleted = false;
    bool _isEnded = false;

    FIELDS(Component, _minigamePauseController, _starsCanvas, _starsText)
};

} // namespace standalone_games
