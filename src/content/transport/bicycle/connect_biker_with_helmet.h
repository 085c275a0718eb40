#pragma once

#include "content/transport/bicycle/audio_names.h"
#include "content/transport/bicycle/swipe_loop.h"
#include "engine/render/line_renderer.h"
#include "minigame/hinted_game.h"
#include "toolkit/grid/grid.h"

namespace content::bicycle {

using namespace minigame;
using toolkit::Cell;
using toolkit::CellState;

/// A biker and a helmet to be joined by a path of cells, as long as its designed route.
class Connection {
public:
    Color ConnectColor;
    Color CellColor;
    Node* ConnectStartObject = nullptr;
    Node* ConnectEndObject = nullptr;
    LineRenderer* Stroke = nullptr;
    /// Columns and rows, from the biker's cell to the helmet's.
    std::vector<Int2> Task;

    bool IsConnectionMade = false;
    /// The biker's cell, the drawn ones in order, and the helmet's cell last.
    std::vector<Cell*> ConnectedCells;
    Cell* ConnectionHead = nullptr;

    void Initialize(Cell* start, Cell* end);
    void AddCellToConnect(Cell* cell);
    void RemoveCellFromConnect(Cell* cell, bool resetColor);
    void CleanConnect();
    void CutConnect(int cutIndex);
    void MadeConnection();
    bool AreAllCellsConnected() const { return ConnectedCells.size() == Task.size(); }
    bool IsCellConnected(const Cell* cell) const { return GetCellIndexInConnection(cell) >= 0; }
    int GetCellIndexInConnection(const Cell* cell) const;
    /// Turns the path round, so that it is drawn from the other end.
    void Reverse() { std::ranges::reverse(ConnectedCells); }

    void CheckFields() const;

    RECORD_FIELDS(Required(ConnectColor), Required(CellColor), Required(ConnectStartObject), Required(ConnectEndObject),
                  Required(Stroke), Required(Task))

private:
    void Free(Cell* cell) const;
    void Paint(Cell* cell, CellState state) const;
    void DrawLine() const;
};

struct ConnectBikerWithHelmetGameData {};

/// The child draws a path over the cells of a grid from each biker to the helmet of its colour. The first pair is shown
/// with the rest of the field dimmed and the finger swiping along the way.
class ConnectBikerWithHelmet : public MiniGame<ConnectBikerWithHelmetGameData, HintedGame> {
private:
    static constexpr float StartObjectBelowCell = 1.3f;
    static constexpr float TutorialFadeSeconds = 0.7f;
    static constexpr float TutorialEndSeconds = 1;

    void OnInitialize() override;
    void OnStartScenario() override;
    void GameOver() override;
    bool IdleClockRuns() const override { return !IsInputLocked && !_isTutorialShown; }

    void PulseHelp() override;
    void FingerHelp() override;

    void CheckLayout() const;
    void ShowTutorial();
    void EndTutorial();
    Connection* HelpedConnection();
    Connection* OwnerOf(const Cell* cell);
    void StopDrag() { _currentTask = nullptr; }

    void OnDown(const FingerHit& hit);
    void OnMove(const FingerHit& hit);
    void OnUp(const FingerHit& hit);
    /// The open pair whose biker is drawn in front at that point, if any.
    Connection* BikerAt(Vec2 point);
    /// Walks the finger's way from the last point to this one, cell by cell, so that a quick move draws as a slow one.
    void WalkTo(Vec2 point);
    void StepTo(Cell* cell);
    void TryToJoin(Cell* cell);
    void Join();

    toolkit::GridTask* _gridTask = nullptr;
    toolkit::Grid* _grid = nullptr;
    std::vector<Connection> _connectTasks;

    Connection* _currentTask = nullptr;
    Cell* _currentCell = nullptr;
    /// Where the finger's way was last walked to.
    Vec2 _lastPoint{0, 0};
    /// A drag that begins on a biker's picture leaves the biker's cell once the finger is off the picture.
    bool _isOnBiker = false;
    bool _isTutorialShown = false;
    SwipeLoop _loopFingerTutorial;
    std::vector<Cell*> _helperCells;

    FIELDS(HintedGame, Required(_gridTask), Required(_grid), Required(_connectTasks))
};

} // namespace content::bicycle
