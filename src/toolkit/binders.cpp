/*
 * Fits cameras and objects to the screen's shape, or ties an object to another one by easing or by
 * a fixed offset.
 */
#include "toolkit/binders.h"

#include "engine/core/screen.h"
#include "engine/scene/scene.h"

namespace toolkit {

void BindToCamera::Bind()
{
    const Camera* camera = _camera ? _camera : Camera::Main();
    if (!camera || _targetAspectRatio < Screen::Aspect())
        return;
    // At size 5, target 2 and aspect 1.6, the shift is 1. It is added to the current position, so
    // a second `Bind` moves the object again.
    const float shift = camera->Size() * (1 - Screen::Aspect() / _targetAspectRatio);
    GetNode()->Translate(Vec2(0, _cameraSide == CameraSide::Up ? shift : -shift));
}

void BindToTransform::OnFrame()
{
    // The step is a share of the gap left: at speed 5, a frame of 0.02 seconds covers a tenth of
    // it.
    if (engine::IsAlive(Target))
        GetNode()->SetPosition(Lerp(GetNode()->Position(), Target->Position(), Time::Delta() * Speed));
}

void ObjectPin::OnEnable()
{
    // While a scene loads, its camera may not have been enabled yet.
    if (!PinTransform)
        PinTransform = AnyNode(Camera::Main() ? Camera::Main() : FindComponent<Camera>());
    if (PinTransform)
        _startOffset = GetNode()->Position() - PinTransform->Position();
}

void ObjectPin::OnLateFrame()
{
    if (!engine::IsAlive(PinTransform))
        return;
    const Vec2 own = GetNode()->Position();
    const Vec2 pinned = Vec2(PinTransform->Position()) + _startOffset;
    GetNode()->SetPosition(Vec2(PinX ? pinned.x : own.x, PinY ? pinned.y : own.y));
}

void CameraHeightAspect::OnCreate()
{
    Camera* camera = Attached<Camera>();
    // Size 4 with target 2 and aspect 1.6 becomes 5; at aspect 1 it would be 8, and the cap holds.
    if (camera && _targetAspectRatio >= Screen::Aspect())
        camera->SetSize(std::min(camera->Size() * _targetAspectRatio / Screen::Aspect(), _maxOrthographicSize));
}

REGISTER_TYPE(BindToCamera);
REGISTER_TYPE(BindToTransform);
REGISTER_TYPE(ObjectPin);
REGISTER_TYPE(CameraHeightAspect);

} // namespace toolkit
