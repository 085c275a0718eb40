/*
 * Keeps the queue of a session's episodes: a launch fills it and loads the first scene, a
 * completed game pops the front and loads the next one, and the last runs the completion callback.
 * Termination only reports how many episodes were completed since the launch.
 */
#include "scenario/game_play_launcher.h"

#include "app/scene_loading/scene_loader.h"
#include "scenario/abstract_game_scenario.h"

namespace scenario {

REGISTER_TYPE(GamePlayLauncher);

void GamePlayLauncher::Launch(const std::vector<app::GrowthPlanEpisodeData>& episodes, Action sessionCompleted,
                              std::function<void(int)> sessionTerminated)
{
    if (episodes.empty())
        return;
    _episodes.assign(episodes.begin(), episodes.end());
    _sessionCompleted = std::move(sessionCompleted);
    _sessionTerminated = std::move(sessionTerminated);
    _completedEpisodes = 0;
    GetNode()->MakePersistent();
    NextGamePlay();
}

void GamePlayLauncher::NextGamePlay() const
{
    app::SceneLoader::LoadScene(CurrentEpisode().CartoonName, [] {
        if (auto* story = FindComponent<AbstractGameScenario>())
            story->LockGamePlayEvents();
    });
}

void GamePlayLauncher::OnGamePlayCompleted()
{
    // A report that comes after the last episode is ignored, so the completion callback is not run
    // twice.
    if (_episodes.empty())
        return;
    ++_completedEpisodes;
    _episodes.pop_front();
    if (!_episodes.empty())
        NextGamePlay();
    else if (_sessionCompleted)
        _sessionCompleted();
}

void GamePlayLauncher::OnGamePlayTerminated() const
{
    if (_sessionTerminated)
        _sessionTerminated(_completedEpisodes);
}

} // namespace scenario
