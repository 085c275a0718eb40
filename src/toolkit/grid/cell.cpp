/*
 * Keeps a cell's state in step with the obstacle put on it, and an obstacle's collider in step
 * with whether it may be touched.
 */
#include "toolkit/grid/cell.h"

#include "engine/tween/tweens.h"

namespace toolkit {

void GridObstacle::MoveToPoint(Vec3 target, float returnSpeed, Action onComplete)
{
    SetTouchable(false);
    const Vec3 way = target - GetNode()->Position();
    // The time grows with the square of the way: at speed 9, 3 units take 1 second and 6 units
    // take 4. The speed must not be 0.
    TweenMove(this, target, glm::dot(way, way) / returnSpeed).OnComplete([this, onComplete = std::move(onComplete)] {
        SetTouchable(true);
        if (onComplete)
            onComplete();
    });
}

void GridObstacle::OnEnable()
{
    if (_obstacleType != ObstacleType::Dynamic)
        SetTouchable(false);
}

void GridObstacle::SetTouchable(bool touchable)
{
    if (Collider2D* collider = Attached<Collider2D>())
        collider->SetEnabled(touchable);
}

void Cell::SetObstacle(GridObstacle* obstacle, bool setToPosition)
{
    _obstacle = obstacle;
    if (!obstacle) {
        CellState = CellState::Free;
        return;
    }
    if (setToPosition)
        obstacle->GetNode()->SetPosition(WorldPosition());
    // An obstacle of type None matches neither case and leaves the state as it was.
    if (obstacle->GetObstacleType() == ObstacleType::Static)
        CellState = CellState::Blocked;
    else if (obstacle->GetObstacleType() == ObstacleType::Dynamic)
        CellState = CellState::Employed;
}

void Cell::SetBoundsSize(float thickness)
{
    _boundsThickness = thickness;
    // BoundsScale reads the border back from this scale: a thickness of 0.75 gives 0.25.
    _backMask->GetNode()->SetLocalScale(thickness);
}

REGISTER_TYPE(GridObstacle);
REGISTER_TYPE(Cell);

} // namespace toolkit
