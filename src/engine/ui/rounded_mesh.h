#pragma once

#include "engine/render/draw_list.h"

#include <vector>

namespace engine {

/// Triangles for a rectangle with round corners, or for a slice of it. The edge fades out, so it is smooth at any size.
class RoundedMesh {
public:
    struct Shape {
        Rect Area;
        /// More than half the shorter side makes a pill.
        float Radius = 0;
        /// The share of a clockwise turn, from twelve o'clock, that is there.
        float Sweep = 1;
        /// The width of one of the window's pixels.
        float Feather = 1;
        /// `Uv` is spread over this.
        Rect PictureArea;
        Rect Uv;
    };

    void Build(const Shape& shape);

    std::vector<Vertex> Vertices;
    std::vector<std::uint16_t> Indices;

private:
    struct EdgePoint {
        Vec2 Position;
        Vec2 Outward;
    };

    void TraceEdge(const Shape& shape);
    void CutEdge(Vec2 center, float sweep);

    std::vector<EdgePoint> _edge;
};

} // namespace engine
