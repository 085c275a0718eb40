/*
 * Drives the bus from crossing to crossing in a loop: SetDirectionTask picks a way and speaks it,
 * a swipe along that way calls DriveTo, and on arrival CheckTasks either asks for the next way or
 * ends the trip. The bus's angle is the shared state behind this, since left, straight and right
 * are judged from where it points. CheckRoads walks the same rules over the map beforehand, so
 * that the loop does not meet a crossing without a way on. Input is locked while a task is first
 * spoken and while the bus drives.
 */
#include "content/transport/bus/bus_city_trip.h"

#include "foundation/feature.h"

namespace content::bus {

REGISTER_TYPE(BusCityTrip);

namespace {

/// The first neighbour of a crossing that lies that way of it, seen heading along `heading`.
Node* NeighbourTowards(const BusTripPoint& point, Vec2 heading, Direction direction)
{
    const Vec2 c = point.Transform->Position();
    // The heading is rounded to the nearer axis, so (3, 1) counts as east and an exact diagonal as
    // north or south. Each way then covers a whole half of the map: for a bus heading east, a
    // neighbour up and to the right passes both as left and as straight.
    const bool horizontal = std::abs(heading.x) > std::abs(heading.y);
    const auto passes = [&](Vec2 p) {
        if (horizontal) {
            const bool east = heading.x > 0;
            switch (direction) {
            case Direction::Left: return east ? p.y > c.y : p.y < c.y;
            case Direction::Straight: return east ? p.x > c.x : p.x < c.x;
            case Direction::Right: return east ? p.y < c.y : p.y > c.y;
            }
        }
        const bool north = heading.y > 0;
        switch (direction) {
        case Direction::Left: return north ? p.x < c.x : p.x > c.x;
        case Direction::Straight: return north ? p.y > c.y : p.y < c.y;
        case Direction::Right: return north ? p.x > c.x : p.x < c.x;
        }
        return false;
    };
    // Where several neighbours lie that way the first in the list wins, so the order of
    // NeighborPoints matters.
    const auto found = std::ranges::find_if(point.NeighborPoints, [&](const Node* n) { return passes(n->Position()); });
    return found == point.NeighborPoints.end() ? nullptr : *found;
}

constexpr std::array AllDirections{Direction::Left, Direction::Straight, Direction::Right};

} // namespace

void BusCityTrip::CheckRoads(const std::vector<BusTripPoint>& points, const BusTripPoint& start)
{
    const auto pointOf = [&points](const Node* transform) -> const BusTripPoint* {
        const auto found = std::ranges::find(points, transform, &BusTripPoint::Transform);
        return found == points.end() ? nullptr : &*found;
    };
    // A neighbour becomes the current crossing once the bus reaches it, so each one needs an entry
    // of its own in the list.
    for (const BusTripPoint& point : points) {
        for (const Node* neighbour : point.NeighborPoints) {
            if (!pointOf(neighbour))
                throw ContentError(fmt::format("{} leads to {}, which is no crossing of the trip",
                                               point.Transform->GetName(), neighbour->GetName()));
        }
    }
    if (start.NeighborPoints.empty())
        throw ContentError("the trip's start leads nowhere");

    // Every way of arriving at a crossing that the bus can reach: the crossing, and where it came from.
    using Arrival = std::pair<const BusTripPoint*, const Node*>;
    // The list is both the queue and the record of what has been seen. The previous crossing
    // belongs to the key because it sets the heading, and the same crossing offers other ways when
    // entered from another side.
    std::vector<Arrival> arrivals{{pointOf(start.Transform), nullptr}};
    std::set<Direction> offered;
    // Goes by index because the loop appends to the list it walks. It ends because an arrival
    // already listed is not added again, and crossings and neighbours are finite in number.
    for (size_t next = 0; next < arrivals.size(); ++next) {
        // Copied rather than referenced, as push_back below may move the elements.
        const auto [point, from] = arrivals[next];
        if (!point)
            throw ContentError("the trip's start is no crossing of the trip");
        // At the start there is no previous crossing, so the bus faces the first neighbour, just
        // as OnStartScenario turns it. Later the heading runs from the previous crossing to this
        // one: from (0, 0) to (4, 0) it is (4, 0), east.
        const Node* ahead = from ? point->Transform : point->NeighborPoints.front();
        const Vec2 heading = Vec2(ahead->Position()) - Vec2((from ? from : point->Transform)->Position());
        bool anyWay = false;
        for (const Direction direction : AllDirections) {
            Node* target = NeighbourTowards(*point, heading, direction);
            if (!target)
                continue;
            anyWay = true;
            offered.insert(direction);
            const Arrival arrival{pointOf(target), point->Transform};
            if (std::ranges::find(arrivals, arrival) == arrivals.end())
                arrivals.push_back(arrival);
        }
        if (!anyWay)
            throw ContentError(fmt::format("the bus can come to {} and find no way on", point->Transform->GetName()));
    }
    // The trip ends only when all three drive tasks are complete, so a way that no reachable
    // crossing offers would keep it going for ever.
    for (const Direction direction : AllDirections) {
        if (!offered.contains(direction))
            throw ContentError(fmt::format("the trip never asks to go {}", NameOf(direction)));
    }
}

void BusCityTrip::OnInitialize()
{
    CheckRoads(_points, _startPoint);
    InitDriveTasks();
}

void BusCityTrip::InitDriveTasks()
{
    _driveTasks = {
        DriveTask(Direction::Straight, AudioNames::MOM_05, AudioNames::MOM_05_1, DrivesEachWay),
        DriveTask(Direction::Left, AudioNames::MOM_06, AudioNames::MOM_06_1, DrivesEachWay),
        DriveTask(Direction::Right, AudioNames::MOM_07, AudioNames::MOM_07_1, DrivesEachWay),
    };
}

void BusCityTrip::OnStartScenario()
{
    BaseInput.IsLock = true;
    ListenTo(&BusCityTrip::OnDown, &BusCityTrip::OnMove, &BusCityTrip::OnUp);
    _cameraTransform = CommonData->Camera->GetNode();
    // Fresh tasks clear the counts and tutorial marks of an earlier run. This comes before
    // SetDirectionTask, which keeps a pointer into the list.
    InitDriveTasks();
    // The start is looked up in _points so that the current crossing is an entry of that list, as
    // it is after each drive.
    _currentTripPoint = GetTripPointByTransform(_startPoint.Transform);
    _bus->SetPosition(WithZ(Vec2(_currentTripPoint->Transform->Position()), _bus->Position().z));
    SetRotation(_currentTripPoint->NeighborPoints.front());
    SetDirectionTask();
}

void BusCityTrip::OnFrame()
{
    HintedGame::OnFrame();
    FollowCamera();
}

void BusCityTrip::SetRotation(const Node* target)
{
    // Measured from the crossing and not from the bus, which halts short of it. A way of (0, 5)
    // gives 90 degrees; at 0 the bus points along positive x, so its Right() is its heading.
    const Vec2 way = Vec2(target->Position()) - Vec2(_currentTripPoint->Transform->Position());
    _bus->SetAngle(std::atan2(way.y, way.x) * 57.29578f);
}

std::vector<Direction> BusCityTrip::GetAvailableDirections()
{
    // The angle still comes from the last drive, so the ways are seen as the bus arrives. Besides
    // the list, the call stores the three target points that SetDirectionTask chooses from.
    const Vec2 heading = _bus->Right();
    _leftDirectionPoint = NeighbourTowards(*_currentTripPoint, heading, Direction::Left);
    _straightDirectionPoint = NeighbourTowards(*_currentTripPoint, heading, Direction::Straight);
    _rightDirectionPoint = NeighbourTowards(*_currentTripPoint, heading, Direction::Right);
    std::vector<Direction> directions;
    if (_leftDirectionPoint)
        directions.push_back(Direction::Left);
    if (_straightDirectionPoint)
        directions.push_back(Direction::Straight);
    if (_rightDirectionPoint)
        directions.push_back(Direction::Right);
    return directions;
}

void BusCityTrip::SetDirectionTask()
{
    const std::vector<Direction> directions = GetAvailableDirections();
    std::vector<Direction> candidates;
    std::ranges::copy_if(directions, std::back_inserter(candidates), [this](Direction direction) {
        return !std::ranges::find(_driveTasks, direction, &DriveTask::DriveDirection)->IsTaskComplete();
    });
    // Ways still to be practised come first. If left is complete and straight is not, straight is
    // asked; if all ways here are complete, any of them will do, so that the bus can move on to
    // crossings that offer the rest.
    const Direction next = foundation::Feature::Some(candidates.empty() ? directions : candidates);
    _currentTask = &*std::ranges::find(_driveTasks, next, &DriveTask::DriveDirection);
    _currentTaskTargetPoint = next == Direction::Left       ? _leftDirectionPoint
                              : next == Direction::Straight ? _straightDirectionPoint
                                                            : _rightDirectionPoint;

    CurrentTaskSound = ClipOf(Line(_currentTask->TaskSpeech));
    PlayTaskSound(true, [this] {
        if (HasEnded())
            return;
        CurrentTaskSound = ClipOf(Line(_currentTask->HelperSpeech));
        // The exchange marks the tutorial as played and returns the old value. The first time a
        // way is asked for, the finger shows the route and the helper line plays before input
        // opens; later, input opens straight after the task itself.
        if (std::exchange(_currentTask->IsTutorialPlayed, true)) {
            BaseInput.IsLock = false;
            return;
        }
        FingerHelp();
        PlayTaskSound(true, [this] {
            if (!HasEnded())
                BaseInput.IsLock = false;
        });
    });
}

void BusCityTrip::OnDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    _touchStartPosition = hit.Point();
    // On the bus's picture as it is drawn, through its collider.
    _isDrag = hit.Hit2D && hit.Hit2D.GetNode() == _bus;
    if (!_isDrag)
        MisTap();
}

void BusCityTrip::OnMove(const FingerHit&)
{
    // A drag in progress restarts the wait for help, so a slow swipe is not interrupted by a hint.
    if (!BaseInput.IsLock && _isDrag)
        TimeHelpInvoker.Reset();
}

void BusCityTrip::OnUp(const FingerHit& hit)
{
    if (BaseInput.IsLock || !_isDrag)
        return;
    _isDrag = false;
    const Vec2 end = hit.Point();
    // The squared length is compared with _validSwipeDelta, so that limit is a square too: at a
    // limit of 1, a swipe of (0.6, 0.6) gives 0.72 and is a mis-tap.
    const Vec2 swipe = end - _touchStartPosition;
    const Vec2 c = _currentTripPoint->Transform->Position();
    // Too short to be a swipe: that is all there is to say about it.
    if (glm::dot(swipe, swipe) < _validSwipeDelta)
        return MisTap();

    const auto first = [this](const std::function<bool(Vec2)>& test) -> Node* {
        const auto& neighbours = _currentTripPoint->NeighborPoints;
        const auto found = std::ranges::find_if(neighbours, [&](const Node* n) { return test(n->Position()); });
        return found == neighbours.end() ? nullptr : *found;
    };
    // A swipe is read along the map's axes, not from the bus's seat, and has to end near the
    // road's line. With the crossing at (0, 0) and a width of 2, a swipe from there to (3, 1)
    // takes the first neighbour to the east; one ending at (4, 3) takes none. An exact diagonal
    // matches neither branch.
    Node* target = nullptr;
    if (std::abs(swipe.x) > std::abs(swipe.y) && std::abs(end.y - c.y) < _roadExtendedWidth)
        target = first([&](Vec2 p) { return swipe.x > 0 ? p.x > c.x : p.x < c.x; });
    else if (std::abs(swipe.x) < std::abs(swipe.y) && std::abs(end.x - c.x) < _roadExtendedWidth)
        target = first([&](Vec2 p) { return swipe.y > 0 ? p.y > c.y : p.y < c.y; });

    // A real road that is not the one asked for counts as a mis-tap as well.
    if (target && target == _currentTaskTargetPoint)
        DriveTo(target);
    else
        MisTap();
}

void BusCityTrip::DriveTo(Node* target)
{
    if (!target)
        return;
    ResetHelpers();
    BaseInput.IsLock = true;
    SetRotation(target);
    const Vec2 heading = glm::normalize(Vec2(_bus->Right()));
    // The bus halts _busOffset before the crossing: for a target at (10, 0), a heading of (1, 0)
    // and an offset of 2, it stops at (8, 0). The lower limit on the speed below keeps the
    // division from failing at zero.
    const Vec2 destination = Vec2(target->Position()) - heading * _busOffset;
    const float seconds = glm::distance(Vec2(_bus->Position()), destination) / std::max(_movingSpeed, 0.01f);
    // Having halted short of the crossing, the bus is set on its centre first; otherwise a turn
    // would take it diagonally off the road.
    _bus->SetPosition(WithZ(Vec2(_currentTripPoint->Transform->Position()), _bus->Position().z));
    TweenMove(_bus, destination, seconds).SetEase(Ease::Linear).OnComplete([this, target] {
        PlayShortParticlesAtPoint(_bus->Position());
        PlayActionSound(ActionSound::RightAction);
        // The drive is counted and the current crossing moved on before CheckTasks, which judges
        // completion by the one and looks for the next ways from the other.
        _currentTask->MadeTaskAttempt();
        _currentTripPoint = GetTripPointByTransform(target);
        CheckTasks();
    });
}

void BusCityTrip::CheckTasks()
{
    if (!std::ranges::all_of(_driveTasks, &DriveTask::IsTaskComplete)) {
        SetDirectionTask();
        return;
    }
    StopListening();
    End({.LastPart = [this](float, Action over) { StartRoutine(WaitingThen(EndSeconds, std::move(over))); }});
}

const BusTripPoint* BusCityTrip::GetTripPointByTransform(const Node* transform) const
{
    const auto found = std::ranges::find(_points, transform, &BusTripPoint::Transform);
    return found == _points.end() ? nullptr : &*found;
}

void BusCityTrip::FollowCamera()
{
    // Frames can come before OnStartScenario has set the camera's node.
    if (!_cameraTransform || HasEnded())
        return;
    Vec3 camera = _cameraTransform->Position();
    const Vec2 bus = _bus->Position();
    // The cap of 1 keeps a long frame from carrying the camera past the bus. Each axis moves only
    // while the bus is outside its margin: with margins of (2, 1) and the bus at (3, 0.5) from the
    // camera, a share of 0.1 moves x by 0.3 and leaves y alone.
    const float share = std::min(1.0f, Time::Delta() * _cameraFollowSpeed);
    if (std::abs(camera.x - bus.x) > _cameraMarge.x)
        camera.x += (bus.x - camera.x) * share;
    if (std::abs(camera.y - bus.y) > _cameraMarge.y)
        camera.y += (bus.y - camera.y) * share;
    _cameraTransform->SetPosition(camera);
}

void BusCityTrip::FingerHelp()
{
    if (!CommonData || !_currentTaskTargetPoint)
        return;
    // The stroke runs from the crossing's centre to the target, even though the bus itself stands
    // a little before the crossing.
    const std::vector<Vec2> route{_currentTripPoint->Transform->Position(), _currentTaskTargetPoint->Position()};
    CommonData->Finger->ShowStroke(route, 0.5f * static_cast<float>(route.size()));
}

} // namespace content::bus
