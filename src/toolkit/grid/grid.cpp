/*
 * Builds a field of cells from a text layout and answers questions about it.
 * InitializeGridObjectsPool must come first: it stocks the pools from which CreateGrid takes cells
 * and obstacles, and to which ResetGrid returns them. The cells lie in one list, column by column,
 * and lookups by index, by world point and for paths all rest on that order. The help fader is
 * separate and keeps only a flag.
 */
#include "toolkit/grid/grid.h"

#include "engine/tween/tweens.h"

namespace toolkit {
namespace {

constexpr float FadedInDimming = 0.7f;
constexpr float InstantDimming = 0.5f;

bool IsIndexWithin(Int2 index, Int2 size)
{
    // A size of 0 holds no index, so after a reset every lookup by index gives null.
    return index.x >= 0 && index.y >= 0 && index.x < size.x && index.y < size.y;
}

template <class T>
void Shelve(T* item, std::deque<T*>& pool)
{
    item->GetNode()->SetActive(false);
    item->GetNode()->SetLocalPosition(Vec3(0));
    pool.push_back(item);
}

template <class T>
T* Unshelve(std::deque<T*>& pool)
{
    // The pool must not be empty. PlaceCell checks this for obstacles; for cells it counts on the
    // stock made for the largest layout.
    T* item = pool.front();
    pool.pop_front();
    item->GetNode()->SetActive(true);
    return item;
}

template <class T>
void StockPool(std::deque<T*>& pool, const Prefab* prefab, int count, Node* container)
{
    for (int made = 0; made < count; ++made) {
        T* item = Instantiate<T>(prefab, container);
        if (!item)
            throw ContentError(fmt::format("{} has no {}", prefab->Path(), TypeName(typeid(T))));
        // ResetGrid finds an obstacle's pool by the name of its node, so the name has to equal the
        // key, which is the prefab's file name.
        item->GetNode()->SetName(std::string(prefab->FileName()));
        Shelve(item, pool);
    }
}

} // namespace

int ArrayLayout::GetStringValuesCount(std::string_view text) const
{
    int count = 0;
    for (const RowData& row : Rows)
        count += static_cast<int>(std::ranges::count(row, text));
    return count;
}

void ArrayLayout::CheckFields() const
{
    // PlaceCell's entries are read by row and column without a check, which needs rows of equal
    // length.
    if (std::ranges::any_of(Rows, [this](const RowData& row) { return row.size() != Rows.front().size(); }))
        throw std::invalid_argument("the rows of a layout differ in length");
    if (!IsIndexWithin(StartPoint, Size()) || !IsIndexWithin(EndPoint, Size()))
        throw std::invalid_argument("the start or the end lies outside the layout");
}

void Grid::InitializeGridObjectsPool(const GridTask* task)
{
    // Only the pointer is kept, so the task has to live as long as grids are made from it.
    _task = task;
    // One grid stands at a time, so the pools need the largest count and not the sum: layouts of
    // 12 and 20 cells call for 20.
    const auto mostInAnyLayout = [task](auto count) {
        int most = 0;
        for (const ArrayLayout& layout : task->GridTasks)
            most = std::max(most, count(layout));
        return most;
    };

    StockPool(_cellsPool, task->CellPrefab, mostInAnyLayout(std::mem_fn(&ArrayLayout::GetCellsCount)), _poolContainer);
    for (const Prefab* obstacle : task->AvailableObstacles) {
        const std::string name(obstacle->FileName());
        const int count = mostInAnyLayout([&](const ArrayLayout& layout) { return layout.GetStringValuesCount(name); });
        StockPool(_obstacles[name], obstacle, count, _poolContainer);
    }
}

void Grid::CreateGrid(int layoutIndex)
{
    // Done before the index is checked, so a wrong index leaves an empty grid. It also brings the
    // cells back to the pool before FitField looks at the first of them.
    ResetGrid();
    if (!_task || layoutIndex < 0 || layoutIndex >= std::ssize(_task->GridTasks)) {
        Log::Error("You are trying to create grid with wrong index {}", layoutIndex);
        return;
    }

    const ArrayLayout& layout = _task->GridTasks[layoutIndex];
    FitField(layout.Size());
    // Columns outside and rows inside: GetCellByIndex depends on this order.
    for (int column = 0; column < _gridCellsSize.x; ++column) {
        for (int row = 0; row < _gridCellsSize.y; ++row)
            PlaceCell({column, row}, layout.Rows[row][column]);
    }
    _gridStart = GetCellByIndex(layout.StartPoint);
    _gridFinish = GetCellByIndex(layout.EndPoint);
}

void Grid::ResetGrid()
{
    for (Cell* cell : _grid) {
        GridObstacle* obstacle = cell->Obstacle();
        // An obstacle whose name has no pool is only detached from its cell, not put away.
        const auto pool = obstacle ? _obstacles.find(obstacle->GetNode()->GetName()) : _obstacles.end();
        if (pool != _obstacles.end())
            Shelve(obstacle, pool->second);
        // This also sets the state to Free, so that a cell leaves the pool without its former
        // state.
        cell->SetObstacle(nullptr);
        Shelve(cell, _cellsPool);
    }
    _grid.clear();
    _gridCellsSize = {0, 0};
    _gridStart = _gridFinish = nullptr;
}

// The layout's longer side fills the background, which is cut or stretched along the other to fit the cells.
void Grid::FitField(Int2 cells)
{
    const float border = _cellsPool.front()->BoundsScale();
    const Vec2 field = _background->Bounds().Size();
    // The border is a share of one cell and is added once to each side. For 4 by 6 cells, a border
    // of 0.2 and a background of 10 by 12.4, the span is 4.2 by 6.2, the cell size 12.4 / 6.2 = 2
    // and the new scale 8.4 by 12.4.
    const Vec2 span = Vec2(cells) + border;

    _gridCellsSize = cells;
    _cellSize = cells.y > cells.x ? field.y / span.y : field.x / span.x;
    _gridWorldSize = Vec2(cells) * _cellSize;
    _background->GetNode()->SetLocalScale(WithZ(span * _cellSize));
}

void Grid::PlaceCell(Int2 index, const std::string& entry)
{
    const Vec2 fromTopLeft = (Vec2(index) + 0.5f) * _cellSize;
    // Rows count downwards while the world's y grows upwards, hence the flip. With cells of size 2
    // in a field of 4 by 6, the first cell is at (1, 1) from the top left and at (-3, 5) from the
    // centre.
    const Vec2 fromCentre = (fromTopLeft - _gridWorldSize / 2.0f) * Vec2(1, -1);

    Cell* cell = _grid.emplace_back(Unshelve(_cellsPool));
    cell->GetNode()->SetLocalScale(_cellSize);
    cell->GetNode()->SetPosition(WithZ(_background->Bounds().Center() + fromCentre));
    cell->SetGridCoordinates(index.x, index.y);

    // An entry that names no obstacle, or one whose pool has run out, leaves the cell free. The
    // cell is already in place by now, as the obstacle takes its position from it.
    const auto pool = _obstacles.find(entry);
    if (pool != _obstacles.end() && !pool->second.empty())
        cell->SetObstacle(Unshelve(pool->second), true);
}

Cell* Grid::GetNodeFromWorldPoint(Vec2 point) const
{
    if (_grid.empty())
        return nullptr;
    // The cell whose square holds the point: every square is a cell wide, those at the edge as well.
    const Vec2 fromTopLeft = (point - Vec2(GetNode()->Position())) * Vec2(1, -1) + _gridWorldSize / 2.0f;
    // Clamped, so a point outside the field gives the nearest cell at the edge.
    const Int2 index = glm::clamp(Int2(glm::floor(fromTopLeft / _cellSize)), Int2(0), _gridCellsSize - 1);
    return GetCellByIndex(index);
}

Cell* Grid::GetCellByIndex(Int2 index) const
{
    // In a field of 4 by 6, column 1 and row 2 give 1 * 6 + 2 = 8.
    return IsIndexWithin(index, _gridCellsSize) ? _grid[index.x * _gridCellsSize.y + index.y] : nullptr;
}

std::vector<Cell*> Grid::GetNeighbors(const Cell* cell) const
{
    std::vector<Cell*> neighbors;
    // Straight steps only, no diagonals; steps that leave the field give null and are dropped.
    for (const Int2& step : {Int2(-1, 0), Int2(0, -1), Int2(0, 1), Int2(1, 0)}) {
        if (Cell* neighbor = GetCellByIndex(cell->GridCoordinates() + step))
            neighbors.push_back(neighbor);
    }
    return neighbors;
}

std::vector<Cell*> Grid::GetCellsByState(CellState state) const
{
    // A copy, so that the filter leaves the grid itself whole.
    std::vector<Cell*> cells = _grid;
    std::erase_if(cells, [state](const Cell* cell) { return cell->CellState != state; });
    return cells;
}

int Grid::GetManhattanDistance(const Cell* from, const Cell* to)
{
    // From (1, 2) to (4, 0) this gives 3 + 2 = 5, the fewest straight steps when nothing is in the
    // way.
    const Int2 steps = glm::abs(to->GridCoordinates() - from->GridCoordinates());
    return steps.x + steps.y;
}

std::vector<Cell*> Grid::FindPath(Vec2 startPoint, Vec2 targetPoint) const
{
    Cell* start = GetNodeFromWorldPoint(startPoint);
    const Cell* target = GetNodeFromWorldPoint(targetPoint);
    // Both lookups give null only for an empty grid, so testing one covers the other.
    if (!start)
        return {};

    const auto openNeighbors = [this](const Cell* cell) {
        std::vector<Cell*> neighbors = GetNeighbors(cell);
        // Only blocked cells close the way; employed ones can be walked through.
        std::erase_if(neighbors, [](const Cell* neighbor) { return neighbor->CellState == CellState::Blocked; });
        return neighbors;
    };
    return SearchPath(start, target, MaxSize(), openNeighbors, GetManhattanDistance);
}

void Grid::ShowHelpFader(Action onComplete, bool useTween, float duration)
{
    // The flag changes at the call and not at the end of the fade, so a hide during the fade still
    // takes effect. A repeated show is ignored together with its action.
    if (!std::exchange(_isHelpFaderShown, true))
        FadeHelpFader(useTween ? FadedInDimming : InstantDimming, std::move(onComplete), useTween, duration);
}

void Grid::HideHelpFader(Action onComplete, bool useTween, float duration)
{
    if (std::exchange(_isHelpFaderShown, false))
        FadeHelpFader(0, std::move(onComplete), useTween, duration);
}

void Grid::FadeHelpFader(float alpha, Action onComplete, bool useTween, float duration)
{
    // Ends a fade still running the other way, which would go on writing to the same fader.
    KillTweens(_helpFader);
    const Tween fade = TweenFade(_helpFader, alpha, duration).OnComplete(std::move(onComplete));
    if (!useTween)
        fade.Complete();
}

REGISTER_TYPE(GridTask);
REGISTER_TYPE(Grid);

} // namespace toolkit
