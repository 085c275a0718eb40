#include "templates/labyrinth/labyrinth_game.h"

namespace templates {
namespace {

using Direction = LabyrinthRules::Direction;

/// Places nearer than this are the same; a node under a moved parent never lands on the very number.
constexpr float SamePlace = 1e-3f;
/// How near a crossing a finger brings the runner all the way onto it.
constexpr float OnTheCrossing = 0.3f;
constexpr float HintDelay = 0.5f;
constexpr float HintSecondsPerPoint = 0.5f;

Direction DirectionOf(Vec2 drag)
{
    if (std::abs(drag.x) > std::abs(drag.y))
        return drag.x > 0 ? Direction::Right : Direction::Left;
    return drag.y > 0 ? Direction::Up : Direction::Down;
}

float ExtentOf(Vec2 offset, Direction direction)
{
    switch (direction) {
    case Direction::Left: return -offset.x;
    case Direction::Right: return offset.x;
    case Direction::Up: return offset.y;
    case Direction::Down: return -offset.y;
    default: return 0;
    }
}

} // namespace

void LabyrinthRules::CheckFields() const
{
    if (MovingSpeed <= 0)
        throw std::invalid_argument("without a moving speed the runner never reaches the finish");
    if (!Runner->GetNode()->Attached<Collider>())
        throw std::invalid_argument("the runner needs a collider to be taken by");
}

void LabyrinthRules::OnInitializeHelpers()
{
    DefaultHints("Labyrinth");
}

void LabyrinthRules::OnStartScenario()
{
    ListenTo(&LabyrinthRules::OnFingerDown, &LabyrinthRules::OnDrag, &LabyrinthRules::OnFingerUp);
    _currentRoutePoint = StartPoint;
    Runner->GetNode()->SetPosition(StartPoint->WorldPosition());
    EnterCorridor(StartPoint, StartPoint);
    SetMovementTarget(_startDirection);
}

void LabyrinthRules::EnterCorridor(RoutePoint* from, RoutePoint* to)
{
    for (RoutePoint* point : _closestRoutePoints) {
        point->RemoveNeighbor(Runner);
        Runner->RemoveNeighbor(point);
    }
    _closestRoutePoints.assign(1, from);
    if (to != from)
        _closestRoutePoints.push_back(to);
    for (RoutePoint* point : _closestRoutePoints) {
        point->AddNeighbor(Runner);
        Runner->AddNeighbor(point);
    }
    _movementBounds = Rect{from->WorldPosition(), from->WorldPosition()}.Including(to->WorldPosition());
}

bool LabyrinthRules::IsOnRunner(const FingerHit& hit) const
{
    return hit.Hit2D && hit.Hit2D.GetNode() == Runner->GetNode();
}

void LabyrinthRules::OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    IsDrag = IsOnRunner(hit);
    _isLed = false;
    if (!IsDrag)
        return MisTap();
    _startTouchPosition = hit.Point();
    _fingerPosition = hit.Point();
    _targetPosition = Runner->WorldPosition();
}

void LabyrinthRules::OnDrag(const FingerHit& hit)
{
    if (!IsDrag)
        return;
    TimeHelpInvoker.Reset();
    Follow(hit.Point());
}

void LabyrinthRules::Follow(Vec2 finger)
{
    _fingerPosition = finger;
    SetMovementTarget(DirectionOf(finger - Runner->WorldPosition()));
    _targetPosition = glm::clamp(finger, _movementBounds.Min, _movementBounds.Max);
    // A finger is never quite on a crossing: one that is all but there takes the runner onto it, where it can turn.
    for (const RoutePoint* end : _closestRoutePoints) {
        if (glm::distance(_targetPosition, end->WorldPosition()) < OnTheCrossing)
            _targetPosition = end->WorldPosition();
    }
}

void LabyrinthRules::OnFingerUp(const FingerHit& hit)
{
    if (std::exchange(IsDrag, false) && IsOnRunner(hit) && hit.Point() == _startTouchPosition)
        OnTapOnRunner();
}

void LabyrinthRules::SetMovementTarget(Direction direction)
{
    if (direction == MovementDirection && _currentRoutePoint != _targetRoutePoint)
        return;
    RoutePoint* next = FindNextPoint(direction);
    if (!next)
        return;
    _targetRoutePoint = next;
    if (std::ranges::count(_closestRoutePoints, next) == 0)
        EnterCorridor(_currentRoutePoint, next);
    if (direction != MovementDirection)
        SetDirection(direction);
}

RoutePoint* LabyrinthRules::FindNextPoint(Direction direction) const
{
    // Between two points, the runner's own neighbours are the ends of its corridor.
    const RoutePoint* from = PointUnderRunner() ? _currentRoutePoint : Runner;
    return from->GetNeighborPoint([this, direction](const RoutePoint* point) {
        return ExtentOf(point->WorldPosition() - Runner->WorldPosition(), direction) > SamePlace;
    });
}

RoutePoint* LabyrinthRules::PointUnderRunner() const
{
    return Runner->GetNeighborPoint([this](const RoutePoint* point) {
        return glm::distance(point->WorldPosition(), Runner->WorldPosition()) <= SamePlace;
    });
}

void LabyrinthRules::OnFrame()
{
    if (!ReadTouches())
        return;
    if (IsDrag && _targetRoutePoint) {
        // No hint comes while the runner is led. The finger is sent away once: hiding it again every frame would
        // start a fade every frame.
        if (!std::exchange(_isLed, true))
            HideFinger();
        MisTapHelpInvoker.Reset();
        TimeHelpInvoker.Reset();
        MoveRunner(_targetPosition);
        // A finger beside the corridor can also pull the runner to the end that it was not heading for.
        RoutePoint* point = PointUnderRunner();
        if (point && (point == _targetRoutePoint || point != _currentRoutePoint)) {
            CheckReachedPoint(_currentRoutePoint = _targetRoutePoint = point);
            // A finger that went on ahead round a corner and waits there draws the runner on round it.
            if (IsDrag)
                Follow(_fingerPosition);
        }
    }
    TimeHelpInvoker.Update();
}

void LabyrinthRules::MoveRunner(Vec2 targetPosition)
{
    Runner->GetNode()->SetPosition(MoveTowards(Runner->WorldPosition(), targetPosition, MovingSpeed * Time::Delta()));
}

void LabyrinthRules::CheckReachedPoint(RoutePoint* point)
{
    if (std::exchange(_lastCheckedPoint, point) == point)
        return;
    if (point == FinishPoint) {
        IsDrag = false;
        BaseInput.IsLock = true;
        return OnFinishReached();
    }
    OnRoutePointReached(point);
    if (std::ranges::count(_deadlockPoints, point) > 0)
        OnDeadlockReached();
}

void LabyrinthRules::FingerHelp()
{
    HideFinger();
    std::vector<Vec2> way;
    for (const RoutePoint* point : _pathFinder->FindPath(Runner->WorldPosition(), FinishPoint->WorldPosition()))
        way.push_back(point->WorldPosition());
    if (!way.empty())
        CommonData->Finger->ShowStroke(way, HintSecondsPerPoint * static_cast<float>(way.size()), {},
                                       {.Delay = HintDelay});
}

} // namespace templates
