#pragma once

#include "engine/scene/component.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween.h"

#include <vector>

namespace templates {

using namespace engine;

/// Moves a character in a straight line at a given speed, turns its drawing to face its way, and can tilt it toward
/// its heading. The drawings face left, so the skeleton's x scale is negative while it moves right and positive while
/// it moves left or straight up or down. Fish, whales and cars all move by it.
class SpineMovableObject : public Component {
public:
    SkeletonRenderer* Animator() const { return _animator; }

    /// Linear, over the distance at `speed` units a second; change its ease or chain after it.
    Tween MoveTo(Vec3 target, float speed, bool checkDirection);
    /// Mirrors the skeleton when the target lies the other way.
    void CheckDirection(Vec3 target) const;
    /// As `MoveTo`, and on every step tilts toward the heading, plus the offset of the facing it has after the turn.
    Tween MoveWithRotation(Vec3 target, float speed, bool checkDirection);
    /// Turns toward it by what the last frame allows.
    void Rotate(Quat target) const;
    /// Levels it, at once or turning back bit by bit; `onDone` runs once, when it is level.
    void ResetRotation(bool smooth, Action onDone = {});

private:
    void OnCreate() override;
    Routine LevelOut(Action onDone);

    /// Degrees a second.
    float _rotationSmooth = 0;
    /// Added to the heading while the skeleton faces left, and while it faces right.
    float _defaultRotationOffset = 0;
    float _flippedRotationOffset = 0;
    SkeletonRenderer* _animator = nullptr;

    FIELDS(Component, _rotationSmooth, _defaultRotationOffset, _flippedRotationOffset)
};

/// Drives the `SpineMovableObject` on its node back and forth along a line of points, for ever. Disabled, it stops
/// where it is; enabled again, it stays there.
class PathMovableSpineAnimation : public Component {
public:
    /// The point last aimed at.
    int CurrentStepIndex() const { return _currentStepIndex; }
    Vec3 TargetPosition() const { return _targetPosition; }

    void CheckFields() const override;

private:
    void AddNeededComponents() override { GetNode()->EnsureComponent<SpineMovableObject>(); }
    void OnFirstFrame() override;
    void OnDisable() override;

    void MoveToPoint();
    /// Turns about at either end, then steps to the next point.
    Vec3 GetTargetPosition();

    bool _moveWithRotation = false;
    int _currentStepIndex = 0;
    float _movingSpeed = 1;
    std::vector<Vec3> _path;
    /// +1 or -1, or 0 for either at random.
    int _startDirection = 0;

    SpineMovableObject* _movingObject = nullptr;
    Vec3 _targetPosition{};
    bool _isInitialized = false;
    int _direction = 1;

    FIELDS(Component, _moveWithRotation, _currentStepIndex, _movingSpeed, _path, _startDirection)
};

} // namespace templates
