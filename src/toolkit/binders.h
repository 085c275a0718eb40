#pragma once

// Components that place an object by the camera or by another object.

#include "engine/render/camera.h"

namespace toolkit {

using namespace engine;

/// On a screen narrower than the target, moves an edge decoration outwards by as much as the view grows.
class BindToCamera : public Component {
public:
    NESTED_ENUM(CameraSide, Up, Down);

    void Bind();

private:
    void OnFirstFrame() override { Bind(); }

    float _targetAspectRatio = 2.165333f;
    CameraSide _cameraSide = CameraSide::Up;
    /// The main camera unless named.
    Camera* _camera = nullptr;

    FIELDS(Component, _targetAspectRatio, _cameraSide, _camera)
};

/// Eases towards its target in every frame.
class BindToTransform : public Component {
public:
    float Speed = 5;
    Node* Target = nullptr;

private:
    void OnFrame() override;

    FIELDS(Component, Speed, Target)
};

/// Keeps, along the pinned axes, the offset from the pin that it had when it was enabled.
class ObjectPin : public Component {
public:
    /// The main camera's unless named.
    Node* PinTransform = nullptr;
    bool PinX = false;
    bool PinY = false;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    Vec2 _startOffset{0};

    FIELDS(Component, PinTransform, PinX, PinY)
};

/// On a camera: keeps the width in view that a screen of the target's shape would show, up to a greatest size.
class CameraHeightAspect : public Component {
    void OnCreate() override;

    float _targetAspectRatio = 2;
    float _maxOrthographicSize = 5;

    FIELDS(Component, _targetAspectRatio, _maxOrthographicSize)
};

} // namespace toolkit
