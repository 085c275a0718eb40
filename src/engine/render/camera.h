#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along +z at the flat world, from its node's position and with its node's roll.
/// Screen points are pixels of the game's screen and viewport points run from 0 to 1, both from the lower left.
class Camera : public Component {
public:
    static constexpr float DefaultSize = 5;

    /// The one that draws: the last to be enabled. Null when there is none.
    static Camera* Main();

    /// Half the height of the view, in units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// The width and height of the view, in units.
    Vec2 ViewSize() const;
    /// Encloses all that is in view on the game's fixed screen.
    Rect ViewBounds() const;
    /// Encloses all that the window shows, the margin beyond the fixed screen too. Only drawing asks for it.
    Rect ShownBounds() const;

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    Vec2 ViewportToWorld(Vec2 viewportPoint) const;
    Vec2 WorldToViewport(Vec2 worldPoint) const;
    /// Starts at the camera's own depth.
    Ray RayThrough(Vec2 screenPoint) const;
    Matrix WorldToViewportMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Roll() const;
    Rect BoundsOfView(Vec2 size) const;

    float _size = DefaultSize;
    Color _background{0.72f, 0.88f, 0.97f};

    FIELDS(Component, _size, _background)
};

/// On a camera's node: while enabled, passes the picture of the world through a `Spotlight` or `Ripple` material.
/// Several apply one after another, in the order of the components.
class CameraPass : public Component {
public:
    Material EffectMaterial;

    FIELDS(Component, EffectMaterial)
};

} // namespace engine
