#pragma once

// Idle motions for decorations, which need no game logic.

#include "engine/scene/calls.h"
#include "engine/tween/tween.h"

namespace toolkit {

using namespace engine;

/// Rocks about z from its creation on, enabled or not.
class AmplitudeRotateObjectTransformer : public Component {
    void OnCreate() override;
    void Swing(float side);

    float _amplitude = 30;
    /// Of one swing from side to side.
    float _rotationDuration = 1;
    Ease _ease = Ease::Linear;
    float _restAngle = 0;

    FIELDS(Component, _amplitude, _rotationDuration, _ease)
};

/// Bobs to both sides of where it began, in the world. Disabled, it stays where it is.
class MoveObjectTransformer : public Component {
    void OnCreate() override { _rest = GetPoint(); }
    void OnFrame() override;
    virtual Vec3 GetPoint() const { return GetNode()->Position(); }
    virtual void SetPoint(Vec3 point) { GetNode()->SetPosition(point); }

    float _amplitude = 0.4f;
    Vec2 _direction{1, 0};
    float _moveSpeed = 0.2f;
    Vec3 _rest{0};
    float _side = 1;

    FIELDS(Component, _amplitude, _direction, _moveSpeed)
};

/// The same within its parent.
class LocalMoveObjectTransformer : public MoveObjectTransformer {
    Vec3 GetPoint() const override { return GetNode()->LocalPosition(); }
    void SetPoint(Vec3 point) override { GetNode()->SetLocalPosition(point); }
};

/// Goes to a scale and back, for ever.
class ScaleObjectTransformer : public Component {
    void OnCreate() override;

    /// A scale, not a factor.
    float _scaleAmplitude = 1.5f;
    float _duration = 1;
    Ease _ease = Ease::Linear;

    FIELDS(Component, _scaleAmplitude, _duration, _ease)
};

class InfiniteRotateObjectTransformer : public Component {
    void OnFrame() override { GetNode()->Rotate(_rotationSpeed * Time::Delta()); }

    float _rotationSpeed = 40;

    FIELDS(Component, _rotationSpeed)
};

/// Switches a node between two scales.
class ScaleState : public Component {
public:
    /// Scenes call the one-argument `SetState` as "State".
    void ListMethods(std::vector<Method>& methods) const override;
    /// Applies the state even when it has it already.
    void SetState(bool state) { SetState(state, _speed, true); }
    /// `speed` is the change's duration in seconds.
    void SetState(bool stateToSet, float speed, bool force = false);

private:
    void OnCreate() override { _defaultScale = GetNode()->LocalScale(); }

    /// Its own node unless named. The scale of the off state is always taken from its own.
    Node* _target = nullptr;
    Vec3 _scaleVector{1};
    float _speed = 0;
    Vec3 _defaultScale{1};
    bool _currentState = false;
    Tween _scaleTween;

    FIELDS(Component, _target, _scaleVector, _speed)
};

/// A hint that swells and shrinks back once; a record within its owner's fields.
class PulsableObject {
public:
    float ScaleCoefficient = 0;
    float Duration = 0;
    /// Set while a pulse runs.
    bool IsScaleLocked = false;

    virtual ~PulsableObject() = default;
    virtual void Initialize() = 0;
    virtual void Pulse() = 0;

    RECORD_FIELDS(ScaleCoefficient, Duration)
};

} // namespace toolkit
