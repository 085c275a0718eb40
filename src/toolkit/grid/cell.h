#pragma once

#include "engine/collision/collider.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/path_search.h"

namespace toolkit {

using namespace engine;

ENUM(CellState, Free, Blocked, Employed);
ENUM(ObstacleType, None, Static, Dynamic);

/// A thing that stands on a cell. Only a dynamic one can be touched, and only a static one closes the way.
class GridObstacle : public Component {
public:
    ObstacleType GetObstacleType() const { return _obstacleType; }

    /// Takes the squared distance over `returnSpeed` in seconds, and cannot be touched on the way.
    void MoveToPoint(Vec3 target, float returnSpeed, Action onComplete = {});

private:
    void OnEnable() override;
    void SetTouchable(bool touchable);

    ObstacleType _obstacleType = ObstacleType::None;

    FIELDS(Component, _obstacleType)
};

/// One square of a `Grid`.
class Cell : public Component, public PathNode<Cell> {
public:
    Cell() { SkipFrameHooks(); }

    toolkit::CellState CellState = CellState::Free;

    /// The column from the left and the row from the top.
    Int2 GridCoordinates() const { return _gridCoordinates; }
    void SetGridCoordinates(int column, int row) { _gridCoordinates = {column, row}; }
    Vec3 WorldPosition() const { return GetNode()->Position(); }
    SpriteRenderer* CellSprite() const { return _cellSprite; }

    GridObstacle* Obstacle() const { return _obstacle; }
    void SetObstacle(GridObstacle* obstacle, bool setToPosition = false);

    /// The border, as a share of a cell.
    float BoundsScale() const { return Clamp01(1 - _backMask->GetNode()->LocalScale().x); }
    float BoundsSize() const { return _cellSprite->Bounds().Width() * _boundsThickness / 2; }
    void SetBoundsSize(float thickness);

    /// Keeps the cell bright while the field is dimmed.
    void EnableHelp(bool enabled) { _frontMask->SetEnabled(enabled); }

private:
    float _boundsThickness = 0;
    SpriteRenderer* _cellSprite = nullptr;
    SpriteMask* _backMask = nullptr;
    SpriteMask* _frontMask = nullptr;
    GridObstacle* _obstacle = nullptr;
    Int2 _gridCoordinates{0, 0};

    FIELDS(Component, _boundsThickness, Required(_cellSprite), Required(_backMask), Required(_frontMask))
};

} // namespace toolkit
