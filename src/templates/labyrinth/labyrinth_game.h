#pragma once

#include "minigame/hinted_game.h"
#include "templates/labyrinth/path_finder.h"

namespace templates {

using namespace minigame;

/// The child drags a runner through a maze of level and upright corridors, from its start to its finish.
class LabyrinthRules : public HintedGame {
public:
    NESTED_ENUM(Direction, None, Left, Right, Up, Down);

    void CheckFields() const override;

protected:
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;

    virtual void OnFingerDown(const FingerHit& hit);
    virtual void OnDrag(const FingerHit& hit);
    virtual void OnFingerUp(const FingerHit& hit);

    /// Not for the finish, nor for the same point twice running.
    virtual void OnRoutePointReached(RoutePoint* reachedPoint) {}
    /// The runner is at the finish, with the input locked: by default the game is over.
    virtual void OnFinishReached() { GameOver(); }
    virtual void OnDeadlockReached() {}
    virtual void OnTapOnRunner() {}
    virtual void SetDirection(Direction direction) { MovementDirection = direction; }
    /// One frame's move.
    virtual void MoveRunner(Vec2 targetPosition);

    /// The finger shows the way from the runner to the finish.
    void FingerHelp() override;

    /// A point of the maze itself, joined to the ends of the corridor that it is in.
    RoutePoint* Runner = nullptr;
    RoutePoint* StartPoint = nullptr;
    RoutePoint* FinishPoint = nullptr;
    float MovingSpeed = 0;

    Direction MovementDirection = Direction::None;
    bool IsDrag = false;

private:
    /// Heads for the finger along the roads, as far as the corridor that it leads into allows.
    void Follow(Vec2 finger);
    void SetMovementTarget(Direction direction);
    RoutePoint* FindNextPoint(Direction direction) const;
    /// Joins the runner to these two points alone.
    void EnterCorridor(RoutePoint* from, RoutePoint* to);
    RoutePoint* PointUnderRunner() const;
    void CheckReachedPoint(RoutePoint* point);
    /// On the runner's picture as it is drawn, through its collider.
    bool IsOnRunner(const FingerHit& hit) const;

    std::vector<RoutePoint*> _deadlockPoints;
    PathFinder* _pathFinder = nullptr;
    Direction _startDirection = Direction::None;

    std::vector<RoutePoint*> _closestRoutePoints;
    RoutePoint* _lastCheckedPoint = nullptr;
    /// Since the runner began to move under the present drag.
    bool _isLed = false;
    RoutePoint* _currentRoutePoint = nullptr;
    RoutePoint* _targetRoutePoint = nullptr;
    Rect _movementBounds;
    Vec2 _targetPosition{0};
    /// Where the leading finger was last.
    Vec2 _fingerPosition{0};
    Vec2 _startTouchPosition{0};

    FIELDS(HintedGame, Required(Runner), Required(StartPoint), Required(FinishPoint), _deadlockPoints,
           Required(_pathFinder), MovingSpeed, _startDirection)
};

template <class TData = NoGameData>
using LabyrinthRunningMiniGame = MiniGame<TData, LabyrinthRules>;

} // namespace templates
