/*
 * Lets the child draw a line over grid cells from one end of a pair to the other, until every pair
 * is joined. A Connection keeps the ordered cells of one pair and holds their states, their
 * colours and the drawn stroke in step. The game turns the finger into cell steps: OnDown picks
 * the pair and the cell, WalkTo splits the finger's way, and StepTo extends, shortens, cuts or
 * joins the line. An Employed cell belongs to an unfinished line, while a Blocked one is an end,
 * part of a joined line or closed by the layout.
 */
#include "content/transport/bicycle/connect_biker_with_helmet.h"

#include "content/transport/bicycle/route_search.h"
#include "engine/collision/collider.h"

namespace content::bicycle {

REGISTER_TYPE(ConnectBikerWithHelmet);

namespace {

/// Where nothing of a line is seen.
constexpr Vec2 OutOfSight{500, 500};

} // namespace

void Connection::Initialize(Cell* start, Cell* end)
{
    // The two ends stay first and last through every later change, and Blocked is what keeps the
    // removing methods from taking them out.
    ConnectedCells = {start, end};
    ConnectionHead = nullptr;
    IsConnectionMade = false;
    Stroke->StartColor = Stroke->EndColor = ConnectColor;
    Paint(start, CellState::Blocked);
    Paint(end, CellState::Blocked);
    DrawLine();
}

void Connection::AddCellToConnect(Cell* cell)
{
    if (cell->CellState == CellState::Blocked)
        return;
    ConnectionHead = cell;
    // New cells go in just before the far end: [A, B] becomes [A, c, B], then [A, c, d, B].
    ConnectedCells.insert(ConnectedCells.end() - 1, cell);
    Paint(cell, CellState::Employed);
    DrawLine();
}

void Connection::RemoveCellFromConnect(Cell* cell, bool resetColor)
{
    if (cell->CellState == CellState::Blocked)
        return;
    std::erase(ConnectedCells, cell);
    cell->CellState = CellState::Free;
    if (resetColor)
        cell->CellSprite()->SetColor(Color::Clear);
    // The head is the last cell before the far end: c in [A, c, B], and none once only [A, B] is
    // left.
    ConnectionHead = ConnectedCells.size() > 2 ? ConnectedCells[ConnectedCells.size() - 2] : nullptr;
    DrawLine();
}

void Connection::CleanConnect()
{
    ConnectionHead = nullptr;
    IsConnectionMade = false;
    // Only the cells between the ends go, as the ends are Blocked.
    std::erase_if(ConnectedCells, [this](Cell* cell) {
        if (cell->CellState == CellState::Blocked)
            return false;
        Free(cell);
        return true;
    });
    DrawLine();
}

void Connection::CutConnect(int cutIndex)
{
    IsConnectionMade = false;
    const int last = static_cast<int>(ConnectedCells.size()) - 1;
    // Keeps both ends whatever index is given. For [A, c, d, e, B], cutting at 2 frees d and e and
    // makes c the head; 0 is raised to 1 and frees all three; 4 frees nothing.
    cutIndex = std::clamp(cutIndex, 1, last);
    for (int index = cutIndex; index < last; ++index)
        Free(ConnectedCells[index]);
    ConnectedCells.erase(ConnectedCells.begin() + cutIndex, ConnectedCells.begin() + last);
    ConnectionHead = cutIndex > 1 ? ConnectedCells[cutIndex - 1] : nullptr;
    DrawLine();
}

void Connection::MadeConnection()
{
    // A second call does nothing. Blocking every cell of the line makes it an obstacle for the
    // other lines, which can then no longer cut it.
    if (std::exchange(IsConnectionMade, true))
        return;
    for (Cell* cell : ConnectedCells)
        cell->CellState = CellState::Blocked;
    DrawLine();
}

int Connection::GetCellIndexInConnection(const Cell* cell) const
{
    const auto found = std::ranges::find(ConnectedCells, cell);
    return found == ConnectedCells.end() ? -1 : static_cast<int>(found - ConnectedCells.begin());
}

void Connection::CheckFields() const
{
    if (Task.size() < 2)
        throw ContentError("a route needs its two ends");
    for (size_t step = 1; step < Task.size(); ++step) {
        // A step from (2, 3) to (3, 3) sums to 1 and passes. A diagonal step sums to 2 and a
        // repeated cell to 0, and both throw.
        const Int2 move = glm::abs(Task[step] - Task[step - 1]);
        if (move.x + move.y != 1)
            throw ContentError("a route goes from cell to next cell, across or up and down");
    }
}

void Connection::Free(Cell* cell) const
{
    cell->CellState = CellState::Free;
    cell->CellSprite()->SetColor(Color::Clear);
}

void Connection::Paint(Cell* cell, CellState state) const
{
    cell->CellState = state;
    cell->CellSprite()->SetColor(CellColor);
}

// The far end joins the line once the pair is joined.
void Connection::DrawLine() const
{
    Stroke->Points.clear();
    // With only the two ends there is no line yet, so a single point far outside the view replaces
    // the old stroke.
    if (ConnectedCells.size() < 3) {
        Stroke->Points.push_back(OutOfSight);
        return;
    }
    // [A, c, d, B] is drawn with three points while it is open and with all four once it is
    // joined.
    const size_t shown = IsConnectionMade ? ConnectedCells.size() : ConnectedCells.size() - 1;
    for (size_t index = 0; index < shown; ++index)
        Stroke->Points.push_back(ConnectedCells[index]->WorldPosition());
}

void ConnectBikerWithHelmet::OnInitialize()
{
    _grid->InitializeGridObjectsPool(_gridTask);
    _grid->CreateGrid(0);
    // Needs the grid to be created, and must come before the connections are initialized: they
    // block their ends, which the check would then take for closed cells of the layout.
    CheckLayout();
    for (Connection& connection : _connectTasks) {
        Cell* start = _grid->GetCellByIndex(connection.Task.front());
        Cell* end = _grid->GetCellByIndex(connection.Task.back());
        if (!start || !end)
            throw ContentError("a biker or a helmet stands outside the grid");
        connection.ConnectStartObject->SetPosition(start->WorldPosition() - Vec3(0, StartObjectBelowCell, 0));
        // The end object moves to its cell but keeps its own depth.
        connection.ConnectEndObject->SetPosition(
            WithZ(Vec2(end->WorldPosition()), connection.ConnectEndObject->Position().z));
        connection.Initialize(start, end);
    }
}

// A path that joins one pair stays for good: none of the length that joins may leave another pair without a way.
void ConnectBikerWithHelmet::CheckLayout() const
{
    std::vector<Int2> blocked;
    for (const Cell* cell : _grid->GetCellsByState(CellState::Blocked))
        blocked.push_back(cell->GridCoordinates());
    std::vector<RouteEnds> pairs;
    // The length of a route is counted in cells, with both ends included.
    for (const Connection& connection : _connectTasks)
        pairs.push_back({connection.Task.front(), connection.Task.back(), static_cast<int>(connection.Task.size())});
    const Int2 size = _gridTask->GridTasks.at(0).Size();
    if (const std::optional<WallingPath> walling = FindWallingPath(size, blocked, pairs))
        throw ContentError(
            fmt::format("a path of pair {} can leave pair {} no way", walling->Pair + 1, walling->WalledIn + 1));
}

void ConnectBikerWithHelmet::OnStartScenario()
{
    // The input stays closed through the first spoken line, and the tutorial's fade opens it.
    AllowInput(false);
    ListenTo(&ConnectBikerWithHelmet::OnDown, &ConnectBikerWithHelmet::OnMove, &ConnectBikerWithHelmet::OnUp);
    CurrentTaskSound = ClipOf(Line(AudioNames::MOM_05));
    PlayTaskSound(true, [this] {
        if (HasEnded())
            return;
        ShowTutorial();
        CurrentTaskSound = ClipOf(Line(AudioNames::MOM_06));
        PlayTaskSound(true);
    });
}

void ConnectBikerWithHelmet::ShowTutorial()
{
    const Connection* helped = HelpedConnection();
    if (!helped)
        return;
    // Kept after the cells are lit, because StepTo holds the drag to them during the tutorial and
    // EndTutorial takes their light off again.
    _helperCells.clear();
    for (const Int2& entry : helped->Task) {
        if (Cell* cell = _grid->GetCellByIndex(entry))
            _helperCells.push_back(cell);
    }
    for (Cell* cell : _helperCells)
        cell->EnableHelp(true);
    _isTutorialShown = true;
    _grid->ShowHelpFader(
        [this] {
            AllowInput(true);
            FingerHelp();
        },
        true, TutorialFadeSeconds);
}

void ConnectBikerWithHelmet::EndTutorial()
{
    // Join calls this for every pair, but only the first call after the tutorial was shown has
    // something to end.
    if (!std::exchange(_isTutorialShown, false))
        return;
    _loopFingerTutorial.Stop();
    _grid->HideHelpFader(
        [cells = _helperCells] {
            for (Cell* cell : cells)
                cell->EnableHelp(false);
        },
        true, TutorialEndSeconds);
}

Connection* ConnectBikerWithHelmet::HelpedConnection()
{
    // The first open pair in list order gets the help, so the hints move on to the next one as
    // pairs are joined.
    const auto open =
        std::ranges::find_if(_connectTasks, [](const Connection& pair) { return !pair.IsConnectionMade; });
    return open == _connectTasks.end() ? nullptr : &*open;
}

Connection* ConnectBikerWithHelmet::OwnerOf(const Cell* cell)
{
    const auto owner =
        std::ranges::find_if(_connectTasks, [cell](const Connection& pair) { return pair.IsCellConnected(cell); });
    return owner == _connectTasks.end() ? nullptr : &*owner;
}

void ConnectBikerWithHelmet::PulseHelp()
{
    if (const Connection* helped = HelpedConnection()) {
        Punch(helped->ConnectStartObject, 0.5f);
        Punch(helped->ConnectEndObject, 0.5f);
    }
}

void ConnectBikerWithHelmet::FingerHelp()
{
    const Connection* helped = HelpedConnection();
    if (!helped || !CommonData)
        return;
    std::vector<Vec2> route;
    for (const Int2& entry : helped->Task) {
        if (const Cell* cell = _grid->GetCellByIndex(entry))
            route.emplace_back(cell->WorldPosition());
    }
    _loopFingerTutorial.Start(CommonData->Finger, std::move(route));
}

void ConnectBikerWithHelmet::OnDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    Connection* pair = BikerAt(point);
    // A biker stands taller than its cell: a press anywhere on it begins its line at its cell.
    Cell* cell = pair ? pair->ConnectedCells.front() : nullptr;
    // A line begun from the helmet has been reversed, which puts the biker's cell last. Task keeps
    // its order, so its front tells which end is the biker's.
    if (pair && pair->Task.front() != cell->GridCoordinates())
        cell = pair->ConnectedCells.back();
    _isOnBiker = pair != nullptr;
    if (!pair) {
        cell = _grid->IsPointOnGrid(point) ? _grid->GetNodeFromWorldPoint(point) : nullptr;
        pair = cell ? OwnerOf(cell) : nullptr;
    }
    if (!pair || pair->IsConnectionMade)
        return MisTap();

    // The pair is still open, so a Blocked cell here is one of its ends: the line starts afresh
    // from it, reversed if it was the far one. A press inside the line cuts behind the pressed
    // cell: at index 2 the cut is at 3, and that cell becomes the head.
    if (cell->CellState == CellState::Blocked) {
        pair->CleanConnect();
        if (pair->ConnectedCells.front() != cell)
            pair->Reverse();
    } else if (cell != pair->ConnectionHead) {
        pair->CutConnect(pair->GetCellIndexInConnection(cell) + 1);
    }
    _currentTask = pair;
    _currentCell = cell;
    // A press on the biker can be well away from its cell, so the walk then starts from the middle
    // of the cell.
    _lastPoint = _isOnBiker ? Vec2(cell->WorldPosition()) : point;
}

void ConnectBikerWithHelmet::OnMove(const FingerHit& hit)
{
    if (IsInputLocked || !_currentTask || !_currentCell)
        return;
    const Vec2 point = hit.Point();
    // Nothing is drawn while the finger is still over the biker's picture. Once it leaves, the
    // walk covers the whole way from the cell to the finger.
    if (_isOnBiker) {
        if (engine::IsOnPicture(*_currentTask->ConnectStartObject, point))
            return;
        _isOnBiker = false;
    }
    WalkTo(point);
}

// Where the pictures of several bikers overlap, the one drawn in front is taken. Joined pairs are
// passed over, so they cannot hide an open one.
Connection* ConnectBikerWithHelmet::BikerAt(Vec2 point)
{
    Connection* front = nullptr;
    std::optional<engine::DrawOrder> frontOrder;
    for (Connection& pair : _connectTasks) {
        if (pair.IsConnectionMade)
            continue;
        const std::optional<engine::DrawOrder> order = engine::PictureOrderAt(*pair.ConnectStartObject, point);
        if (order && (!frontOrder || *order > *frontOrder)) {
            front = &pair;
            frontOrder = order;
        }
    }
    return front;
}

void ConnectBikerWithHelmet::WalkTo(Vec2 point)
{
    // Fine enough to meet every cell that the way crosses, but for the corner of one.
    constexpr float Stride = 0.05f;
    const Vec2 from = _lastPoint;
    _lastPoint = point;
    // A fast finger can jump over cells between two events, so the way is sampled: a distance of
    // 1.02 gives 21 strides. The loop also stops as soon as a step has ended the drag.
    const int strides = std::max(1, static_cast<int>(std::ceil(glm::distance(from, point) / Stride)));
    for (int stride = 1; stride <= strides && _currentTask && _currentCell; ++stride) {
        const Vec2 at = from + (point - from) * (static_cast<float>(stride) / static_cast<float>(strides));
        Cell* cell = _grid->GetNodeFromWorldPoint(at);
        if (!cell || cell == _currentCell)
            continue;
        const Int2 move = cell->GridCoordinates() - _currentCell->GridCoordinates();
        // Past a corner: through whichever of the two cells beside it the way is nearer to.
        if (glm::abs(move.x) == 1 && glm::abs(move.y) == 1) {
            // From (2, 2) to (3, 3) the line has to pass (3, 2) or (2, 3), as StepTo accepts no
            // diagonal.
            Cell* across = _grid->GetCellByIndex(_currentCell->GridCoordinates() + Int2(move.x, 0));
            Cell* upOrDown = _grid->GetCellByIndex(_currentCell->GridCoordinates() + Int2(0, move.y));
            const bool isAcrossNearer =
                glm::distance(Vec2(across->WorldPosition()), at) <= glm::distance(Vec2(upOrDown->WorldPosition()), at);
            StepTo(isAcrossNearer ? across : upOrDown);
            // The step beside the corner may itself have joined the pair or ended the drag.
            if (!_currentTask || !_currentCell)
                break;
        }
        StepTo(cell);
    }
}

void ConnectBikerWithHelmet::StepTo(Cell* cell)
{
    // Only a step across or up and down to the next cell counts.
    if (toolkit::Grid::GetManhattanDistance(cell, _currentCell) != 1)
        return;
    // During the tutorial, leaving the lit route ends the drag but keeps the cells drawn so far.
    if (_isTutorialShown && std::ranges::find(_helperCells, cell) == _helperCells.end()) {
        StopDrag();
        return MisTap();
    }

    Connection* owner = OwnerOf(cell);
    if (cell->CellState == CellState::Employed && owner == _currentTask) {
        const int index = _currentTask->GetCellIndexInConnection(cell);
        // Going back by one cell shortens the line: with the current cell at index 3, entering
        // index 2 removes the cell at 3.
        if (_currentTask->GetCellIndexInConnection(_currentCell) == index + 1) {
            _currentTask->RemoveCellFromConnect(_currentCell, true);
            _currentCell = cell;
        } else {
            // Across its own path: the path goes, and so does this drag, which no longer starts anywhere.
            _currentTask->CleanConnect();
            StopDrag();
        }
        return;
    }
    if (cell->CellState == CellState::Employed && owner) {
        // Cutting at the cell's own index frees it along with those behind it, so that it can join
        // the current line below. The other pair keeps what comes before it.
        owner->CutConnect(owner->GetCellIndexInConnection(cell));
    } else if (cell->CellState == CellState::Blocked) {
        // Must come before StopDrag, since it works on _currentTask.
        TryToJoin(cell);
        StopDrag();
        _currentCell = cell;
        return;
    }
    _currentTask->AddCellToConnect(cell);
    ResetHelpers();
    _currentCell = cell;
}

void ConnectBikerWithHelmet::OnUp(const FingerHit&)
{
    if (IsInputLocked || !_currentTask || !_currentCell)
        return;
    TimeHelpInvoker.Reset();
    // Lifting the finger leaves the line as drawn, so a later press on it can carry on from there.
    StopDrag();
    _currentCell = nullptr;
    if (_isTutorialShown)
        MisTap();
}

void ConnectBikerWithHelmet::TryToJoin(Cell* cell)
{
    // The far end is the pair's own end where this line did not begin. Any other Blocked cell,
    // such as the start, another pair's end or a joined line, wipes the current line.
    const bool isFarEnd = _currentTask->IsCellConnected(cell) && _currentTask->ConnectedCells.front() != cell;
    if (isFarEnd && _currentTask->AreAllCellsConnected())
        Join();
    else
        _currentTask->CleanConnect();
}

void ConnectBikerWithHelmet::Join()
{
    Connection* pair = _currentTask;
    EndTutorial();
    PlayShortParticlesAtPoint(pair->ConnectedCells.front()->WorldPosition());
    PlayShortParticlesAtPoint(pair->ConnectedCells.back()->WorldPosition());
    PlayActionSound(ActionSound::RightAction);
    // Comes before the count below, which would otherwise find this pair still open and never
    // reach the ending.
    pair->MadeConnection();
    ResetHelpers();
    if (!std::ranges::all_of(_connectTasks, [](const Connection& pair) { return pair.IsConnectionMade; })) {
        PlayPraise();
        return;
    }
    // The last pair's praise is the game's end, and the closing line comes after it, with the confetti.
    End({.Confetti = false, .LastPart = [this](float praise, Action over) {
             // Waits out the praise first. The final callback is handed on to Say together with
             // the closing line and is not called here.
             StartRoutine([](ConnectBikerWithHelmet* game, float seconds, Action over) -> Routine {
                 co_await Seconds(seconds);
                 game->StopListening();
                 game->AllowInput(false);
                 game->_loopFingerTutorial.Stop();
                 game->EndingConfetti();
                 game->Say(AudioNames::MOM_07, std::move(over));
             }(this, praise, std::move(over)));
         }});
}

void ConnectBikerWithHelmet::GameOver()
{
    // The finger's loop is this class's own, so it is stopped here before the base ends the game.
    _loopFingerTutorial.Stop();
    HintedGame::GameOver();
}

} // namespace content::bicycle
