#pragma once

#include "app/growth_plan/growth_plan.h"

#include <deque>

namespace scenario {

using namespace engine;

/// Plays the episodes of one session of the growth plan in a row. A game finds it in the scene, and tells it when it
/// is over. From its launch on, its node survives scene changes, until whoever launched it destroys it.
class GamePlayLauncher : public Component {
public:
    /// Without episodes nothing happens. Either callback may be empty.
    void Launch(const std::vector<app::GrowthPlanEpisodeData>& episodes, Action sessionCompleted,
                std::function<void(int completedEpisodes)> sessionTerminated);

    /// Throws std::out_of_range when none is left.
    const app::GrowthPlanEpisodeData& CurrentEpisode() const { return _episodes.at(0); }
    const std::string& GamePlayCheckpoint() const { return CurrentEpisode().CheckpointKey; }

    /// Loads the current episode.
    void NextGamePlay() const;
    void OnGamePlayCompleted();
    void OnGamePlayTerminated() const;

private:
    std::deque<app::GrowthPlanEpisodeData> _episodes;
    Action _sessionCompleted;
    std::function<void(int)> _sessionTerminated;
    int _completedEpisodes = 0;
};

} // namespace scenario
