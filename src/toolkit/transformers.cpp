/*
 * Runs idle motions in two ways: the rocking, the endless scaling and the scale switch hand a
 * tween to the engine, while the bobbing moves its node a little each frame. Both swinging motions
 * measure from a rest value taken at creation, so they don't drift.
 */
#include "toolkit/transformers.h"

#include "engine/tween/tweens.h"

namespace toolkit {

void AmplitudeRotateObjectTransformer::OnCreate()
{
    _restAngle = GetNode()->Angle();
    // Starting at one extreme makes the first swing as wide as the later ones.
    GetNode()->SetAngle(_restAngle - _amplitude);
    Swing(1);
}

// Each swing starts the opposite one when it ends: with a rest angle of 10 and an amplitude of 30
// it goes from -20 to 40 and back.
void AmplitudeRotateObjectTransformer::Swing(float side)
{
    TweenRotate(this, Vec3(0, 0, _restAngle + side * _amplitude), _rotationDuration)
        .SetEase(_ease)
        .OnComplete([this, side] { Swing(-side); });
}

void MoveObjectTransformer::OnFrame()
{
    constexpr float turningDistance = 0.1f;
    const Vec3 waypoint = _rest + WithZ(Normalized(_direction) * _amplitude * _side);
    const Vec3 point = MoveTowards(GetPoint(), waypoint, _moveSpeed * Time::Delta());
    SetPoint(point);
    // With the default amplitude of 0.4 it turns about 0.3 from its rest.
    if (glm::distance(point, waypoint) < turningDistance)
        _side = -_side;
}

void ScaleObjectTransformer::OnCreate()
{
    TweenScale(this, _scaleAmplitude, _duration).SetEase(_ease).SetLoops(Endless, Loop::Yoyo);
}

void ScaleState::SetState(bool stateToSet, float speed, bool force)
{
    if (stateToSet == _currentState && !force)
        return;
    _currentState = stateToSet;
    // Otherwise the old tween would go on pulling the same scale.
    _scaleTween.Kill();

    const Vec3 scale = stateToSet ? _scaleVector : _defaultScale;
    _scaleTween = TweenScale(_target ? _target : GetNode(), scale, speed).SetEase(Ease::Linear);
    // Without a duration the new scale is there on return.
    if (speed <= 0)
        _scaleTween.Complete();
}

void ScaleState::ListMethods(std::vector<Method>& methods) const
{
    Component::ListMethods(methods);
    AddMethods(methods, "State", static_cast<void (ScaleState::*)(bool)>(&ScaleState::SetState));
}

REGISTER_TYPE(AmplitudeRotateObjectTransformer);
REGISTER_TYPE(MoveObjectTransformer);
REGISTER_TYPE(LocalMoveObjectTransformer);
REGISTER_TYPE(ScaleObjectTransformer);
REGISTER_TYPE(InfiniteRotateObjectTransformer);
REGISTER_TYPE(ScaleState);

} // namespace toolkit
