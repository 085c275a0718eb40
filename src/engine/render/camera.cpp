/*
 * Keeps the enabled cameras in the order of enabling and converts points between screen, viewport
 * and world. A screen point is divided by the screen's size, then centred, scaled by the view's
 * size, rolled and moved to the node; the way back undoes these steps in reverse order. The matrix
 * is built from the same steps, so a change to one must be made in both.
 */
#include "engine/render/camera.h"

#include "engine/core/runtime.h"
#include "engine/core/screen.h"

namespace engine {
namespace {

struct EnabledCameras {
    std::vector<Camera*> InOrder;
};

} // namespace

REGISTER_TYPE(Camera);
REGISTER_TYPE(CameraPass);

Camera* Camera::Main()
{
    const std::vector<Camera*>& cameras = State<EnabledCameras>().InOrder;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable()
{
    State<EnabledCameras>().InOrder.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(State<EnabledCameras>().InOrder, this);
}

float Camera::Roll() const
{
    return AngleOf(GetNode()->Right());
}

Vec2 Camera::ViewSize() const
{
    // WorldToViewport divides by the view's size, so it must not be zero: a size of 0 gives a view
    // 0.0002 units high.
    constexpr float SmallestSize = 1e-4f;
    return Vec2(Screen::Aspect(), 1) * (2 * std::max(_size, SmallestSize));
}

Rect Camera::ViewBounds() const
{
    return BoundsOfView(ViewSize());
}

Rect Camera::ShownBounds() const
{
    // What is shown lies around the middle of the fixed screen, as the view does.
    return BoundsOfView(ViewSize() * Screen::Shown().Size() / Screen::Size());
}

Rect Camera::BoundsOfView(Vec2 size) const
{
    // Adds up the reach of both turned sides: a 4 by 2 view at a quarter turn gives (0, 4) + (2,
    // 0), so 2 by 4.
    const Vec2 extent = glm::abs(Rotated({size.x, 0}, Roll())) + glm::abs(Rotated({0, size.y}, Roll()));
    return Rect::Around(Vec2(GetNode()->Position()), extent);
}

Vec2 Camera::ViewportToWorld(Vec2 viewportPoint) const
{
    return Vec2(GetNode()->Position()) + Rotated((viewportPoint - 0.5f) * ViewSize(), Roll());
}

Vec2 Camera::WorldToViewport(Vec2 worldPoint) const
{
    return Rotated(worldPoint - Vec2(GetNode()->Position()), -Roll()) / ViewSize() + 0.5f;
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const
{
    return ViewportToWorld(screenPoint / Screen::Size());
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const
{
    return WorldToViewport(worldPoint) * Screen::Size();
}

Ray Camera::RayThrough(Vec2 screenPoint) const
{
    return {WithZ(ScreenToWorld(screenPoint), GetNode()->Position().z)};
}

Matrix Camera::WorldToViewportMatrix() const
{
    Matrix matrix(1);
    matrix[0] = Vec4(Rotated({1, 0}, -Roll()) / ViewSize(), 0, 0);
    matrix[1] = Vec4(Rotated({0, 1}, -Roll()) / ViewSize(), 0, 0);
    matrix[3] = Vec4(WorldToViewport({0, 0}), 0, 1);
    return matrix;
}

} // namespace engine
