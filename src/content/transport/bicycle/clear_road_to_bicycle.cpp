/*
 * Plays one road layout after another, in which obstacles are swiped to a neighbouring cell. Each
 * finished move leads to CheckRoute, which searches the road again, names the first obstacle in
 * the way with its escape route, and lets the rider advance or finish. The tutorial, the finger
 * hint and the swipe rule of the first layout all read that escape route, so CheckRoute has to run
 * before them. FinishLevel and NextLevel then bring in the next layout behind a cover.
 */
#include "content/transport/bicycle/clear_road_to_bicycle.h"

namespace content::bicycle {

REGISTER_TYPE(ClearRoadToBicycle);

using toolkit::Cell;
using toolkit::CellState;
using toolkit::GridObstacle;

namespace {

bool Contains(const std::vector<Cell*>& cells, const Cell* cell)
{
    return std::ranges::find(cells, cell) != cells.end();
}

// The list is taken by value, so the caller's own stays whole. A cell that is not in it changes
// nothing.
std::vector<Cell*> Without(std::vector<Cell*> cells, const Cell* cell)
{
    std::erase(cells, cell);
    return cells;
}

} // namespace

void ClearRoadToBicycle::OnInitialize()
{
    _grid->InitializeGridObjectsPool(_task);
    CheckLayouts();
}

// Every layout must have somewhere off the road for its things to go.
void ClearRoadToBicycle::CheckLayouts()
{
    for (int layout = 0; layout < std::ssize(_task->GridTasks); ++layout) {
        // Every layout is really built and searched, with the same road ends as in InitTask, so
        // that a bad one throws at initialization and not in the middle of the game.
        _grid->CreateGrid(layout);
        const Vec2 start = Vec2(_grid->GridStart()->WorldPosition()) - Vec2(RoadEndsBeyondTheGrid, 0);
        const Vec2 end = Vec2(_grid->GridFinish()->WorldPosition()) + Vec2(RoadEndsBeyondTheGrid, 0);
        const std::vector<Cell*> road = _grid->FindPath(start, end);
        if (road.empty())
            throw ContentError(fmt::format("layout {} of the road has no way through", layout));
        const std::vector<Cell*> free = _grid->GetCellsByState(CellState::Free);
        // all_of is true for an empty list, so a layout without a single free cell is refused here
        // too.
        if (std::ranges::all_of(free, [&road](const Cell* cell) { return Contains(road, cell); }))
            throw ContentError(fmt::format("layout {} of the road has no free cell beside it", layout));
    }
    // The loop leaves the last layout standing, so the first is built again.
    _grid->CreateGrid(0);
}

void ClearRoadToBicycle::OnInitializeHelpers()
{
    NameHint("TumoWelcomes", [this] { _rider.TumoWelcomes(); });
}

void ClearRoadToBicycle::OnStartScenario()
{
    AllowInput(false);
    ListenTo(&ClearRoadToBicycle::OnDown, &ClearRoadToBicycle::OnMove, &ClearRoadToBicycle::OnUp);
    _currentTaskIndex = 0;
    InitTask();
    // The lambda captures nothing and gets the game as a parameter: a coroutine keeps copies of
    // its parameters, while captures would be gone with the lambda object after the first
    // suspension.
    StartRoutine([](ClearRoadToBicycle* game) -> Routine {
        co_await Seconds(TaskDelay);
        game->CurrentTaskSound = game->ClipOf(Line(AudioNames::MOM_08));
        game->PlayTaskSound(true, [game] {
            if (game->HasEnded())
                return;
            game->ShowTutorial();
            game->CurrentTaskSound = game->ClipOf(Line(AudioNames::MOM_09));
            game->PlayTaskSound(true);
        });
    }(this));
}

// CheckRoute searches from the rider to the end position, so the grid, both ends and the rider are
// set before it. The obstacles are counted last, from the path it has just found.
void ClearRoadToBicycle::InitTask()
{
    _grid->CreateGrid(_currentTaskIndex);
    _startPosition = Vec2(_grid->GridStart()->WorldPosition()) - Vec2(RoadEndsBeyondTheGrid, 0);
    _endPosition = Vec2(_grid->GridFinish()->WorldPosition()) + Vec2(RoadEndsBeyondTheGrid, 0);
    _draggedObject = nullptr;
    _rider.Initialize(_startPosition);
    CheckRoute(false);
    _lastObstaclesCount = static_cast<int>(
        std::ranges::count_if(_pathToFinish, [](const Cell* cell) { return cell->CellState == CellState::Employed; }));
}

// Without move, it renews the path and the obstacle to hint at, but sends the rider nowhere unless
// the road is already clear. With move, a road with fewer obstacles than before also lets him ride
// up to the next one.
void ClearRoadToBicycle::CheckRoute(bool move)
{
    // A road is cleared once: a later check, with the rider on his way to its end or there, finds nothing to do.
    if (_rider.IsBoundFor(_endPosition))
        return;
    // Read before the obstacle is replaced below: the particles belong to the one named by the
    // previous check, at the place where it stands now. With none named, they appear at the rider.
    const GridObstacle* named = _closestObstacle;
    const Vec2 praisedAt = named ? Vec2(named->GetNode()->Position()) : _rider.Position();

    _pathToFinish = _grid->FindPath(_rider.Position(), _endPosition);
    std::vector<Cell*> inTheWay;
    std::ranges::copy_if(_pathToFinish, std::back_inserter(inTheWay),
                         [](const Cell* cell) { return cell->CellState == CellState::Employed; });

    if (inTheWay.empty()) {
        _closestObstacle = nullptr;
        _pathForClosestObstacle.clear();
        AllowInput(false);
        HideFinger();
        PlayShortParticlesAtPoint(praisedAt);
        PlayActionSound(ActionSound::RightAction);
        // With three layouts, indexes 0 and 1 go on to another level, and index 2 falls through to
        // the ending.
        if (_currentTaskIndex + 1 < std::ssize(_task->GridTasks)) {
            PlayPraise();
            _rider.DriveTo(_endPosition, [this] { FinishLevel(); });
            return;
        }
        // The last road's praise is the game's end: the rider rides off, and the confetti greets him at its end.
        End({.Confetti = false, .LastPart = [this](float, Action over) {
                 // The ending is over only when the ride, the confetti and the wait of EndSeconds
                 // are done, so the callback is carried along through all of them.
                 _rider.DriveTo(_endPosition, [this, over = std::move(over)] {
                     StopListening();
                     EndingConfetti();
                     StartRoutine(WaitingThen(EndSeconds, over));
                 });
             }});
        return;
    }

    Cell* obstacleCell = inTheWay.front();
    Cell* target = nullptr;
    int nearest = std::numeric_limits<int>::max();
    // Looks for the nearest free cell off the road. Cells on the path are passed over even when
    // nearer, since the obstacle would still be in the way there; among equals the first one found
    // stays.
    for (Cell* cell : _grid->GetCellsByState(CellState::Free)) {
        const int distance = toolkit::Grid::GetManhattanDistance(obstacleCell, cell);
        if (!Contains(_pathToFinish, cell) && distance < nearest) {
            nearest = distance;
            target = cell;
        }
    }
    // The obstacle's own cell is left out, so the route holds only cells to move to. It is empty
    // when no free cell lies off the road.
    _pathForClosestObstacle =
        target ? Without(_grid->FindPath(obstacleCell->WorldPosition(), target->WorldPosition()), obstacleCell)
               : std::vector<Cell*>{};
    _closestObstacle = obstacleCell->Obstacle();

    const int count = static_cast<int>(inTheWay.size());
    // Going from three obstacles to two is progress; sliding one along the road leaves three, and
    // the rider waits.
    if (!move || count >= _lastObstaclesCount)
        return;
    const std::vector<Cell*> way =
        Without(_grid->FindPath(_rider.Position(), obstacleCell->WorldPosition()), obstacleCell);
    // An empty way means that the rider is already next to the obstacle, and way.back() below
    // needs at least one cell. He also waits if he would stand on the escape route. The old count
    // is kept in both cases, so a later move can still send him on.
    if (way.empty() ||
        std::ranges::any_of(_pathForClosestObstacle, [&way](const Cell* cell) { return Contains(way, cell); }))
        return;

    PlayShortParticlesAtPoint(praisedAt);
    PlayActionSound(ActionSound::RightAction);
    _lastObstaclesCount = count;
    AllowInput(false);
    _rider.DriveTo(way.back()->WorldPosition(), [this] {
        // Another obstacle's move may end during this ride and clear the road; the input then
        // stays closed for the ride to the end.
        if (!_rider.IsBoundFor(_endPosition))
            AllowInput(true);
    });
}

void ClearRoadToBicycle::ShowTutorial()
{
    if (!_closestObstacle)
        return;
    // Stops the idle clock at once, before the fade has finished.
    _isTutorialShown = true;
    _grid->GetNodeFromWorldPoint(_closestObstacle->GetNode()->Position())->EnableHelp(true);
    for (Cell* cell : _pathForClosestObstacle)
        cell->EnableHelp(true);
    _grid->ShowHelpFader(
        [this] {
            AllowInput(true);
            FingerHelp();
        },
        true, TutorialFadeSeconds);
}

void ClearRoadToBicycle::EndTutorial()
{
    _loopFingerTutorial.Stop();
    _isTutorialShown = false;
    // A copy, because CheckRoute may replace the route before the fade is over. The obstacle's
    // cell is found from its position, so this has to happen before the obstacle moves.
    std::vector<Cell*> lit = _pathForClosestObstacle;
    if (_closestObstacle)
        lit.push_back(_grid->GetNodeFromWorldPoint(_closestObstacle->GetNode()->Position()));
    _grid->HideHelpFader(
        [lit] {
            for (Cell* cell : lit)
                cell->EnableHelp(false);
        },
        true, TutorialEndSeconds);
}

bool ClearRoadToBicycle::IsOnEscapeRoute(const Cell* cell) const
{
    return Contains(_pathForClosestObstacle, cell);
}

void ClearRoadToBicycle::PulseHelp()
{
    if (_closestObstacle)
        Punch(_closestObstacle, 0.5f);
}

void ClearRoadToBicycle::FingerHelp()
{
    if (!_closestObstacle || !CommonData)
        return;
    std::vector<Vec2> route{
        Vec2(_grid->GetNodeFromWorldPoint(_closestObstacle->GetNode()->Position())->WorldPosition())};
    for (const Cell* cell : _pathForClosestObstacle)
        route.emplace_back(cell->WorldPosition());
    _loopFingerTutorial.Start(CommonData->Finger, std::move(route));
}

void ClearRoadToBicycle::OnDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    TimeHelpInvoker.Reset();
    Node* touched = hit.Hit2D ? hit.Hit2D.GetNode() : nullptr;
    if (GridObstacle* obstacle = touched ? touched->Attached<GridObstacle>() : nullptr) {
        _draggedObject = obstacle;
        _pressPosition = hit.Point();
        return;
    }
    if (touched == _rider.Transform())
        _rider.TapReaction();
    MisTap();
}

// The obstacle does not follow the finger: only the press and release points count, and moving
// just holds back the idle help.
void ClearRoadToBicycle::OnMove(const FingerHit&)
{
    if (!IsInputLocked && _draggedObject)
        TimeHelpInvoker.Reset();
}

void ClearRoadToBicycle::OnUp(const FingerHit& hit)
{
    if (IsInputLocked || !_draggedObject)
        return;
    CheckSwipe(hit.Point());
    _draggedObject = nullptr;
}

void ClearRoadToBicycle::CheckSwipe(Vec2 releasePoint)
{
    const Vec2 swipe = releasePoint - _pressPosition;
    // Compared with the squared length: 0.25 stands for a swipe of 0.5, and one of exactly that
    // length is still a touch.
    if (glm::dot(swipe, swipe) <= _minValidateDelta)
        return;

    GridObstacle* obstacle = _draggedObject;
    Cell* held = _grid->GetNodeFromWorldPoint(obstacle->GetNode()->Position());
    // The longer axis wins and a tie goes to the vertical. Row numbers run against the world's y,
    // so a swipe of (0.9, 0.4) gives the step (1, 0), and (0.2, 0.8) gives (0, -1).
    Int2 step{0, 0};
    if (std::abs(swipe.x) > std::abs(swipe.y))
        step.x = swipe.x > 0 ? 1 : -1;
    else
        step.y = swipe.y >= 0 ? -1 : 1;
    Cell* target = _grid->GetCellByIndex(held->GridCoordinates() + step);

    if (_isTutorialShown) {
        if (!target || !IsOnEscapeRoute(target))
            return MisTap();
        EndTutorial();
    }
    // The first layout accepts only cells of the escape route, even after the tutorial; later ones
    // accept any free neighbour.
    const bool allowed = _currentTaskIndex != 0 || (target && IsOnEscapeRoute(target));
    if (!target || target->CellState != CellState::Free || target == held || !allowed)
        return MisTap();

    ResetHelpers();
    // The cell is taken as the move begins, so that nothing else is sent there meanwhile.
    target->SetObstacle(obstacle);
    _draggedObject = nullptr;
    obstacle->MoveToPoint(target->WorldPosition(), _obstaclesSwipeSpeed, [this, held, obstacle] {
        // The obstacle holds both cells while it moves. The old one is freed before CheckRoute,
        // which would otherwise still count it as in the way.
        if (held->Obstacle() == obstacle)
            held->SetObstacle(nullptr);
        CheckRoute(true);
    });
}

void ClearRoadToBicycle::FinishLevel()
{
    if (HasEnded())
        return;
    ++_currentTaskIndex;
    StartRoutine(NextLevel());
}

Routine ClearRoadToBicycle::NextLevel()
{
    Renderer* cover = Data.FadeScreen;
    // The fade to full cover is waited for, so that the grid changes out of sight. The fade back
    // is not, so the input opens while the view clears. Without a cover the level changes at once.
    if (cover) {
        cover->GetNode()->SetPosition(Vec2(CommonData->Camera->GetNode()->Position()));
        co_await TweenFade(cover, 1, LevelFadeSeconds);
    }
    InitTask();
    if (cover)
        TweenFade(cover, 0, LevelFadeSeconds);
    AllowInput(true);
    ResetHelpers();
}

} // namespace content::bicycle
