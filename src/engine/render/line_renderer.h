#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A smooth-edged stroke with round ends and corners, through points of the world.
class LineRenderer : public Renderer {
public:
    LineRenderer() { SkipFrameHooks(); }

    std::vector<Vec2> Points;
    /// Joins the last point to the first.
    bool Loop = false;
    /// The points are in the node's own space.
    bool Local = false;
    /// In units, whatever the node's scale.
    float Width = 0.1f;
    Color StartColor;
    Color EndColor;

    Rect Bounds() const override;

protected:
    void Draw(DrawList& list) override;

private:
    Vec2 ToWorld(Vec2 point) const;

    /// The points in the world, without repeats; kept so that drawing allocates nothing.
    std::vector<Vec2> _path;

    FIELDS(Renderer, Points, Loop, Local, Width, StartColor, EndColor)
};

} // namespace engine
