#pragma once

#include "app/analytics/game_play_analytics_sender.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "minigame/game_base.h"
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
/// levels one after another until the child leaves through the pause screen. It stands on the game base, whose run is
/// the visit: it begins as the scene starts and ends once, when the child leaves or restarts.
class MinigameController : public Component, public minigame::GameBase, public IMinigameScoreContainer {
public:
    static constexpr std::string_view IsCompletedParameterName = "is_completed";
    static constexpr std::string_view IsFirstGameInSessionParameterKey = "is_first";
    static constexpr std::string_view TimeParameterKey = "time";
    static constexpr float StarsIncreaseFactor = 0.1f;

    /// Rounded, a tie going to the even number.
    int Stars() const override;

    /// Play time of the visit, in seconds, without pauses; it runs from the first game's start to a leaving.
    static scenario::Timer& GameTimer();

    using GameBase::BaseInput;

    /// Levels completed in this load of the scene.
    int TimesPlayed() const { return _timesPlayed; }

protected:
    /// Whether the visit is reported as "game_started" and "game_played", or only by the game's own events.
    enum class VisitEvents { Sent, GamesOwnOnly };

    explicit MinigameController(VisitEvents visitEvents = VisitEvents::Sent) : _visitEvents(visitEvents) {}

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
    VisitEvents _visitEvents;
    int _timesPlayed = 0;
    bool _isFirstGameInSession = false;
    bool _isCompleted = false;

    FIELDS(Component, _minigamePauseController, _starsCanvas, _starsText)
};

} // namespace standalone_games
