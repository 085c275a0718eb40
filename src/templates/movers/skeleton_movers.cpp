/*
 * Turns a target point into a tween at constant speed, mirroring the skeleton and tilting the node
 * on the way, and chains such tweens into an endless walk along a path. The walker picks a point,
 * asks the mover on its own node for a tween, and lets that tween's completion pick the next. The
 * sign of the skeleton's x scale is the only record of which way the character faces.
 */
#include "templates/movers/skeleton_movers.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"

#include <limits>

namespace templates {

void SpineMovableObject::OnCreate()
{
    // A renderer on this node wins over one below it. The pointer may stay null, which the facing
    // code allows for.
    _animator = GetNode()->Attached<SkeletonRenderer>();
    if (!_animator)
        _animator = GetNode()->FindBelow<SkeletonRenderer>(Inactive::Include);
}

Tween SpineMovableObject::MoveTo(Vec3 target, float speed, bool checkDirection)
{
    if (checkDirection)
        CheckDirection(target);
    Node* node = GetNode();
    const float distance = glm::distance(node->Position(), target);
    // The time follows from the distance: 6 units at speed 2 take 3 seconds. No distance or no
    // speed gives 0 and avoids a division by zero.
    const float seconds = distance > 0 && speed > 0 ? distance / speed : 0;
    return TweenMove(node, target, seconds).SetEase(Ease::Linear);
}

void SpineMovableObject::CheckDirection(Vec3 target) const
{
    if (!_animator)
        return;
    const float x = GetNode()->Position().x;
    const float scale = _animator->SkeletonScale().x;
    // Negating keeps the size, so 0.5 becomes -0.5. An equal x counts as left.
    if ((target.x > x && scale > 0) || (target.x <= x && scale < 0))
        _animator->SetSkeletonScaleX(-scale);
}

Tween SpineMovableObject::MoveWithRotation(Vec3 target, float speed, bool checkDirection)
{
    if (checkDirection)
        CheckDirection(target);
    // Read after the turn above, which may have changed the sign.
    const bool facesLeft = !_animator || _animator->SkeletonScale().x > 0;
    const float offset = facesLeft ? _defaultRotationOffset : _flippedRotationOffset;
    const Vec3 way = target - GetNode()->Position();
    const float heading = std::atan2(way.y, way.x) * 57.29578f;
    const Quat rotation = FromEuler({0, 0, offset + heading});
    // False, as the turn is already made. The way is straight, so one heading serves every update.
    return MoveTo(target, speed, false).OnUpdate([this, rotation] { Rotate(rotation); });
}

void SpineMovableObject::Rotate(Quat target) const
{
    Node* node = GetNode();
    node->SetLocalRotation(RotateTowards(node->LocalRotation(), target, Time::Delta() * _rotationSmooth));
}

void SpineMovableObject::ResetRotation(bool smooth, Action onDone)
{
    if (smooth) {
        StartRoutine(LevelOut(std::move(onDone)));
        return;
    }
    GetNode()->SetRotation(Quat(1, 0, 0, 0));
    if (onDone)
        onDone();
}

Routine SpineMovableObject::LevelOut(Action onDone)
{
    // This is the quaternion's z component, not an angle.
    while (std::abs(GetNode()->LocalRotation().z) > std::numeric_limits<float>::denorm_min()) {
        Rotate(Quat(1, 0, 0, 0));
        co_await NextFrame();
    }
    if (onDone)
        onDone();
}

void PathMovableSpineAnimation::CheckFields() const
{
    if (_path.size() < 2)
        throw ContentError("a walker needs at least two points on its path");
}

void PathMovableSpineAnimation::OnFirstFrame()
{
    _movingObject = GetNode()->Attached<SpineMovableObject>();
    if (!_isInitialized) {
        _isInitialized = true;
        // The index comes from the fields, so it is brought into range before it picks a point.
        _currentStepIndex = std::clamp(_currentStepIndex, 0, static_cast<int>(_path.size()) - 1);
        GetNode()->SetPosition(_path[_currentStepIndex]);
        _direction = _startDirection != 0 ? _startDirection : (Random::Value() > 0.5f ? 1 : -1);
    }
    MoveToPoint();
}

void PathMovableSpineAnimation::OnDisable()
{
    // The next leg starts when this tween completes, so killing it ends the walk.
    KillTweens(GetNode());
}

void PathMovableSpineAnimation::MoveToPoint()
{
    _targetPosition = GetTargetPosition();
    const Tween move = _moveWithRotation ? _movingObject->MoveWithRotation(_targetPosition, _movingSpeed, true)
                                         : _movingObject->MoveTo(_targetPosition, _movingSpeed, true);
    move.OnComplete([this] { MoveToPoint(); });
}

Vec3 PathMovableSpineAnimation::GetTargetPosition()
{
    if (_path.empty())
        return {};
    // The sign is forced at the ends, whatever it was. With three points, from index 2 the walk
    // goes to 1, 0, 1, 2.
    if (_currentStepIndex == 0)
        _direction = std::abs(_direction);
    else if (_currentStepIndex == static_cast<int>(_path.size()) - 1)
        _direction = -std::abs(_direction);
    _currentStepIndex = std::clamp(_currentStepIndex + _direction, 0, static_cast<int>(_path.size()) - 1);
    return _path[_currentStepIndex];
}

REGISTER_TYPE(SpineMovableObject);
REGISTER_TYPE(PathMovableSpineAnimation);

} // namespace templates
