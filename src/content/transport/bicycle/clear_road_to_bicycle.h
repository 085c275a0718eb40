#pragma once

#include "content/transport/bicycle/audio_names.h"
#include "content/transport/bicycle/rider.h"
#include "content/transport/bicycle/swipe_loop.h"
#include "minigame/hinted_game.h"
#include "toolkit/grid/grid.h"

namespace content::bicycle {

using namespace minigame;

struct ClearRoadToBicycleGameData {
    /// Covers the view between two levels.
    Renderer* FadeScreen = nullptr;
};

/// Tumo waits on his bicycle at the left of the road, and the child swipes the things in his way off it, one cell
/// aside. He rides on up to the next one each time, and through to the right edge once the road is clear. One level
/// for each layout of the grid's task.
class ClearRoadToBicycle : public MiniGame<ClearRoadToBicycleGameData, HintedGame> {
private:
    static constexpr float RoadEndsBeyondTheGrid = 3;
    static constexpr float TaskDelay = 1;
    static constexpr float TutorialFadeSeconds = 0.7f;
    static constexpr float TutorialEndSeconds = 1;
    static constexpr float LevelFadeSeconds = 1;
    static constexpr float EndSeconds = 2;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    bool IdleClockRuns() const override { return !IsInputLocked && !_isTutorialShown; }

    void PulseHelp() override;
    void FingerHelp() override;

    void InitTask();
    void CheckRoute(bool move);
    void ShowTutorial();
    void EndTutorial();
    void CheckSwipe(Vec2 releasePoint);
    bool IsOnEscapeRoute(const toolkit::Cell* cell) const;
    void FinishLevel();
    Routine NextLevel();
    void CheckLayouts();

    void OnDown(const FingerHit& hit);
    void OnMove(const FingerHit& hit);
    void OnUp(const FingerHit& hit);

    Rider _rider;
    toolkit::GridTask* _task = nullptr;
    toolkit::Grid* _grid = nullptr;
    /// Squared: a shorter swipe is only a touch.
    float _minValidateDelta = 0.25f;
    float _obstaclesSwipeSpeed = 8;

    std::vector<toolkit::Cell*> _pathToFinish;
    std::vector<toolkit::Cell*> _pathForClosestObstacle;
    toolkit::GridObstacle* _closestObstacle = nullptr;
    toolkit::GridObstacle* _draggedObject = nullptr;
    Vec2 _pressPosition{0, 0};
    Vec2 _startPosition{0, 0};
    Vec2 _endPosition{0, 0};
    int _currentTaskIndex = 0;
    int _lastObstaclesCount = 0;
    bool _isTutorialShown = false;
    SwipeLoop _loopFingerTutorial;

    FIELDS(HintedGame, Required(_rider), Required(_task), Required(_grid), _minValidateDelta, _obstaclesSwipeSpeed)
};

} // namespace content::bicycle
