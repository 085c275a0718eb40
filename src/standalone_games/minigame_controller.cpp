/*
 * Frames a visit to a game: OnCreate begins the run, starts the game and listens to the pause
 * screen, OnFrame advances the play timer, and EndGame closes the run. VisitMemory carries the
 * timer and a restart flag over to the reloaded scene. OnRestart raises that flag, which makes
 * EndGame skip the played event and the timer reset, and makes the next OnCreate skip the started
 * event. A restarted game therefore counts as the same visit, with its time adding up.
 */
#include "standalone_games/minigame_controller.h"

#include "app/analytics/game_play_analytics_sender.h"
#include "app/game_structure.h"
#include "app/profile/profile_manager.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "scenario/game_play_launcher.h"

#include <cmath>

namespace standalone_games {
namespace {

constexpr float StarsFadeSeconds = 0.5f;

/// What one visit to a game leaves to the same game reloaded by a restart.
struct VisitMemory {
    scenario::Timer GameTimer;
    // Raised by OnRestart, read by EndGame and then by the next OnCreate, which lowers it.
    bool IsRestartProcess = false;
};

} // namespace

scenario::Timer& MinigameController::GameTimer()
{
    return State<VisitMemory>().GameTimer;
}

int MinigameController::Stars() const
{
    return static_cast<int>(std::nearbyint(_stars)); // The default rounding mode sends a tie to the even number.
}

void MinigameController::OnCreate()
{
    BeginRun({});
    _isCompleted = false;
    if (_minigamePauseController)
        _minigamePauseController->SetStarsContainer(this);
    if (_starsText)
        _starsText->SetText(std::to_string(Stars()));

    // Looked up before the game starts, because its presence decides forceStart.
    _gamePlayLauncher = FindComponent<scenario::GamePlayLauncher>();
    OnInitializeGame(_gamePlayLauncher != nullptr);

    if (_minigamePauseController) {
        // While disabled, the component gets no OnFrame, so the play timer stands still during a
        // pause.
        _minigamePauseController->Paused.Add(this, [this] { SetEnabled(false); });
        _minigamePauseController->Resumed.Add(this, [this] { SetEnabled(true); });
        _minigamePauseController->Restarted.Add(this, &MinigameController::OnRestart);
        _minigamePauseController->Finished.Add(this, &MinigameController::EndGame);
    }

    // Has to come before the started event, since it fills _sender, which is dereferenced below.
    FindInMenu();
    GameTimer().StartTimer();
    // The first game to start uses up the session flag, even one that does not send visit events.
    if (app::ProfileManager::IsFirstGameInSession()) {
        app::ProfileManager::SetFirstGameInSession(false);
        _isFirstGameInSession = true;
    }
    VisitMemory& memory = State<VisitMemory>();
    if (!memory.IsRestartProcess && _visitEvents == VisitEvents::Sent)
        _sender->SendGameStartedEvent(Json::Object().Set(IsFirstGameInSessionParameterKey, _isFirstGameInSession));
    memory.IsRestartProcess = false;
}

// Gives _sender a value on every path. Each lookup passes a null on to the next; a scene whose
// topic is known but whose cartoon is not keeps the topic's name and reports an undefined game.
void MinigameController::FindInMenu()
{
    const std::string& scene = Scenes::CurrentName();
    const app::GameStructure* structure = app::GameStructureContainer::FindGameStructure();
    const app::GameTopic* topic = structure ? structure->GetGameTopicBySceneName(scene) : nullptr;
    const app::GameCartoon* cartoon = topic ? topic->FindCartoon(scene) : nullptr;
    if (!cartoon) {
        Log::Warning("The menu does not list the scene '{}'", scene);
        _sender.emplace(topic ? topic->Name() : "undefined_category", "undefined_game");
        return;
    }
    _sender.emplace(topic->Name(), cartoon->Name);
}

void MinigameController::OnFrame()
{
    GameTimer().Update();
}

void MinigameController::OnRestart()
{
    // Set before EndGame, which reads it to tell a restart from a leaving.
    State<VisitMemory>().IsRestartProcess = true;
    EndGame();
}

void MinigameController::EndGame()
{
    // A second call finds the run already finished and changes nothing.
    if (!FinishRun())
        return;
    OnGameEnded(_timesPlayed);
    VisitMemory& memory = State<VisitMemory>();
    if (!memory.IsRestartProcess && _visitEvents == VisitEvents::Sent) {
        // Sent ahead of the reset below, because the event reads the timer.
        _sender->SendGamePlayedEvent(
            Json::Object().Set(IsCompletedParameterName, _isCompleted).Set(TimeParameterKey, memory.GameTimer.Time()));
    }
    if (_minigamePauseController) {
        _minigamePauseController->Paused.RemoveAll(this);
        _minigamePauseController->Resumed.RemoveAll(this);
        _minigamePauseController->Restarted.RemoveAll(this);
        _minigamePauseController->Finished.RemoveAll(this);
    }
    if (!memory.IsRestartProcess) {
        memory.GameTimer.StopTimer();
        memory.GameTimer.ResetTimer();
    }
}

void MinigameController::OnDestroy()
{
    KillAllTweens();
}

void MinigameController::IncreaseStars()
{
    // A step is a tenth, so the shown number lags: 14 steps show 1 and 16 steps show 2.
    _stars += StarsIncreaseFactor;
    if (_starsText)
        _starsText->SetText(std::to_string(Stars()));
}

void MinigameController::ShowStarsCounter()
{
    if (_starsCanvas)
        TweenFade(_starsCanvas, 1, StarsFadeSeconds);
}

void MinigameController::HideStarsCounter()
{
    if (_starsCanvas)
        TweenFade(_starsCanvas, 0, StarsFadeSeconds);
}

// One completed level is enough for this load to be reported as completed.
void MinigameController::OnLevelCompleted()
{
    _isCompleted = true;
    ++_timesPlayed;
}

void MinigameController::OnAllLevelsCompleted()
{
    // Without a launcher nobody waits for completion, and the game simply goes on.
    if (_gamePlayLauncher)
        _gamePlayLauncher->OnGamePlayCompleted();
}

} // namespace standalone_games
