#pragma once

#include "engine/scene/scene.h"
#include "toolkit/grid/cell.h"

namespace toolkit {

/// One level of a grid game. An entry that is the file name of one of the task's obstacles puts it on that cell.
struct ArrayLayout {
    using RowData = std::vector<std::string>;

    /// From the top.
    std::vector<RowData> Rows;
    // As column and row.
    Int2 StartPoint{0, 0};
    Int2 EndPoint{0, 0};

    Int2 Size() const { return {Rows.empty() ? 0 : Rows.front().size(), Rows.size()}; }
    int GetCellsCount() const { return Size().x * Size().y; }
    int GetStringValuesCount(std::string_view text) const;
    void CheckFields() const;

    RECORD_FIELDS(Required(Rows), StartPoint, EndPoint)
};

class GridTask : public DataAsset {
public:
    std::vector<Prefab*> AvailableObstacles;
    Prefab* CellPrefab = nullptr;
    std::vector<ArrayLayout> GridTasks;

    FIELDS(DataAsset, AvailableObstacles, Required(CellPrefab), Required(GridTasks))
};

/// A field of square cells over a background, with obstacles and a path search. It stands at the background's centre,
/// and the background measures one unit at scale 1.
class Grid : public Component {
public:
    /// Once: makes all the cells and obstacles that any of the task's layouts needs.
    void InitializeGridObjectsPool(const GridTask* task);
    /// Takes down the present layout and builds another.
    void CreateGrid(int layoutIndex);

    Cell* GridStart() const { return _gridStart; }
    Cell* GridFinish() const { return _gridFinish; }
    int MaxSize() const { return _gridCellsSize.x * _gridCellsSize.y; }

    bool IsPointOnGrid(Vec2 point) const { return _background->Bounds().Contains(point); }
    /// A point outside gives the nearest cell of the edge.
    Cell* GetNodeFromWorldPoint(Vec2 point) const;
    /// Null outside the grid.
    Cell* GetCellByIndex(Int2 index) const;
    Cell* GetCellByIndex(int column, int row) const { return GetCellByIndex({column, row}); }
    /// Left, up, down, right.
    std::vector<Cell*> GetNeighbors(const Cell* cell) const;
    /// Column by column.
    std::vector<Cell*> GetCellsByState(CellState state) const;
    static int GetManhattanDistance(const Cell* from, const Cell* to);

    /// Both ends included; empty when there is no way. Only blocked cells are in the way.
    std::vector<Cell*> FindPath(Vec2 startPoint, Vec2 targetPoint) const;

    // Neither does anything, nor calls back, when the fader is that way already.
    void ShowHelpFader(Action onComplete, bool useTween, float duration);
    void HideHelpFader(Action onComplete, bool useTween, float duration);
    bool IsHelpFaderShown() const { return _isHelpFaderShown; }

private:
    void ResetGrid();
    void FitField(Int2 cells);
    void PlaceCell(Int2 index, const std::string& entry);
    void FadeHelpFader(float alpha, Action onComplete, bool useTween, float duration);

    Node* _poolContainer = nullptr;
    Renderer* _background = nullptr;
    Renderer* _helpFader = nullptr;

    const GridTask* _task = nullptr;
    std::deque<Cell*> _cellsPool;
    std::map<std::string, std::deque<GridObstacle*>> _obstacles;

    /// Column by column.
    std::vector<Cell*> _grid;
    Int2 _gridCellsSize{0, 0};
    float _cellSize = 0;
    Vec2 _gridWorldSize{0, 0};
    Cell* _gridStart = nullptr;
    Cell* _gridFinish = nullptr;
    bool _isHelpFaderShown = false;

    FIELDS(Component, Required(_poolContainer), Required(_background), Required(_helpFader))
};

} // namespace toolkit
