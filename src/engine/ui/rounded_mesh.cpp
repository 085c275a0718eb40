/*
 * Builds a rounded rectangle, or a slice of one, as a fan of triangles around its centre with a
 * thin fading strip outside. Build traces the outline into _edge, cuts that short for a partial
 * sweep, then turns each outline point into an opaque inner vertex and a clear outer one. Every
 * Build refills the same buffers, so one shape's result has to be used before the next is built.
 */
#include "engine/ui/rounded_mesh.h"

namespace engine {

void RoundedMesh::Build(const Shape& shape)
{
    const Vec2 center = shape.Area.Center();
    TraceEdge(shape);
    if (shape.Sweep < 1)
        CutEdge(center, shape.Sweep);

    Vertices.clear();
    Indices.clear();
    const auto addVertex = [&](Vec2 position, float alpha) {
        // The outer ring can lie outside PictureArea; the clamp keeps its Uv inside the picture.
        const Vec2 fraction = glm::clamp((position - shape.PictureArea.Min) / shape.PictureArea.Size(), 0.0f, 1.0f);
        Vertices.push_back({position, shape.Uv.Min + fraction * shape.Uv.Size(), Color::White.WithAlpha(alpha)});
    };

    addVertex(center, 1);
    for (const EdgePoint& point : _edge) {
        addVertex(point.Position - point.Outward * shape.Feather / 2.0f, 1);
        addVertex(point.Position + point.Outward * shape.Feather / 2.0f, 0);
    }
    // Vertex 0 is the centre; after it, odd ones are inner and even ones outer. The first step
    // gives the triangles 0 1 3, 1 2 4 and 1 4 3.
    for (std::size_t inner = 1; inner + 2 < Vertices.size(); inner += 2) {
        const std::size_t outer = inner + 1;
        const std::size_t nextInner = inner + 2;
        const std::size_t nextOuter = inner + 3;
        for (const std::size_t index :
             {std::size_t{0}, inner, nextInner, inner, outer, nextOuter, inner, nextOuter, nextInner})
            Indices.push_back(static_cast<std::uint16_t>(index));
    }
}

/// Clockwise from the middle of the top, and back to it.
void RoundedMesh::TraceEdge(const Shape& shape)
{
    // A radius of 16 with a feather of 1 gives 4 * 1.2, rounded to 5 steps. The cap bounds the
    // mesh at 205 vertices, which 16-bit indices hold easily.
    constexpr int MostStepsPerCorner = 24;
    const Vec2 half = shape.Area.Size() / 2.0f;
    const float radius = std::min({std::max(shape.Radius, shape.Feather / 2), half.x, half.y});
    // So many chords keep within a quarter of a pixel of the arc.
    const int steps = std::clamp(RoundToInt(std::sqrt(radius / shape.Feather) * 1.2f), 1, MostStepsPerCorner);

    const EdgePoint top{{shape.Area.Center().x, shape.Area.Max.y}, {0, 1}};
    _edge.assign(1, top);
    float degrees = 90;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        const Vec2 arcCenter = shape.Area.Center() + corner * (half - radius);
        // Both ends of the arc are included, so the gap to the next corner's first point is the
        // straight side.
        for (int step = 0; step <= steps; ++step) {
            const Vec2 outward =
                Rotated({1, 0}, degrees - 90.0f * static_cast<float>(step) / static_cast<float>(steps));
            _edge.push_back({arcCenter + outward * radius, outward});
        }
        degrees -= 90;
    }
    _edge.push_back(top);
}

void RoundedMesh::CutEdge(Vec2 center, float sweep)
{
    const Vec2 hand = Rotated({0, 1}, -360 * sweep);
    const auto sideOf = [&](const EdgePoint& point) {
        const Vec2 spoke = point.Position - center;
        return hand.x * spoke.y - hand.y * spoke.x;
    };

    // Going clockwise, the edge crosses the hand from its left to its right exactly once.
    for (std::size_t i = 1; i < _edge.size(); ++i) {
        const EdgePoint& from = _edge[i - 1];
        const float before = sideOf(from);
        const float after = sideOf(_edge[i]);
        // Sides of 3 and -1 give t = 0.75. Zero counts as before the hand, so a sweep of 0 cuts at
        // the top itself.
        if (before >= 0 && after < 0) {
            const float t = before / (before - after);
            _edge[i] = {Lerp(from.Position, _edge[i].Position, t), Lerp(from.Outward, _edge[i].Outward, t)};
            _edge.resize(i + 1);
            return;
        }
    }
}

} // namespace engine
