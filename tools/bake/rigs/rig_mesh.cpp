/*
 * Builds the triangles that carry a picture, in the rig's space, where y points up. Both entry
 * points lay a grid over the picture's box with its vertices on one bone. For a limb that bends,
 * each vertex is then measured along the limb's line, and those near or past a joint are handed to
 * that joint's bone with a weight.
 */
#include "bake/rigs/rig_mesh.h"

#include "bake/rigs/rig_source.h"

#include <algorithm>
#include <limits>

#include <glm/glm.hpp>

namespace bake {
namespace {

constexpr double BendingCellPixels = 6;
constexpr int MostCellsAcross = 24;

// Corners are numbered from 0, row by row from the bottom, so the piece must come in without
// vertices. A grid of 1 by 1 has two corners in a row, and its cell becomes the triangles 0, 1, 3
// and 0, 3, 2.
void MakeGrid(engine::RigPiece& piece, const SvgBox& box, int bone, int columns, int rows)
{
    const glm::vec2 lowerLeft = FromDrawing(box.X, box.Y + box.Height);
    const glm::vec2 upperRight = FromDrawing(box.X + box.Width, box.Y);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const glm::vec2 uv = glm::vec2(column, row) / glm::vec2(columns, rows);
            piece.Vertices.push_back({glm::mix(lowerLeft, upperRight, uv), uv, bone});
            if (row == rows || column == columns)
                continue;
            const int corner = row * (columns + 1) + column;
            const int above = corner + columns + 1;
            for (const int index : {corner, corner + 1, above + 1, corner, above + 1, above})
                piece.Indices.push_back(static_cast<std::uint16_t>(index));
        }
    }
}

/// The line through a limb's pivot and joints, going straight on beyond both ends.
class LimbLine {
public:
    LimbLine(const engine::RigData& rig, int limb) : _points{rig.Parts[limb].Pivot}, _lengths{0}
    {
        for (const int joint : rig.Parts[limb].Joints) {
            _lengths.push_back(_lengths.back() + glm::distance(_points.back(), rig.Parts[joint].Pivot));
            _points.push_back(rig.Parts[joint].Pivot);
        }
    }

    /// How far along the line each of its points is.
    const std::vector<float>& Lengths() const { return _lengths; }

    /// How far along the line its nearest point is.
    float Along(glm::vec2 point) const
    {
        constexpr float Endless = std::numeric_limits<float>::max();
        float nearest = Endless;
        float along = 0;
        for (size_t end = 1; end < _points.size(); ++end) {
            const glm::vec2 start = _points[end - 1];
            const glm::vec2 direction = glm::normalize(_points[end] - start);
            // The last stretch is endless, so a point past the last joint keeps gaining length,
            // while one behind the pivot is clamped to 0.
            const float length = end + 1 == _points.size() ? Endless : _lengths[end] - _lengths[end - 1];
            const float step = std::clamp(glm::dot(point - start, direction), 0.0f, length);
            const float distance = glm::distance(point, start + direction * step);
            if (distance < nearest) {
                nearest = distance;
                along = _lengths[end - 1] + step;
            }
        }
        return along;
    }

private:
    std::vector<glm::vec2> _points;
    std::vector<float> _lengths;
};

} // namespace

void MakeRigidMesh(engine::RigPiece& piece, const SvgBox& box, int bone)
{
    MakeGrid(piece, box, bone, 1, 1);
}

void MakeBendingMesh(engine::RigPiece& piece, const SvgBox& box, const engine::RigData& rig, int limb)
{
    const auto cellsAcross = [](double pixels) {
        // 20 pixels give ceil(3.33) = 4 cells; 200 would give 34 and are held at 24.
        return std::clamp(static_cast<int>(std::ceil(pixels / BendingCellPixels)), 1, MostCellsAcross);
    };
    MakeGrid(piece, box, limb, cellsAcross(box.Width), cellsAcross(box.Height));

    const LimbLine line(rig, limb);
    std::vector<float> stops = line.Lengths();
    // The picture's far end stands in for the joint after the last.
    stops.push_back(stops.back() + BendingCellPixels * UnitsPerPixel);
    for (const engine::RigVertex& vertex : piece.Vertices)
        stops.back() = std::max(stops.back(), line.Along(vertex.Position));

    for (engine::RigVertex& vertex : piece.Vertices) {
        const float along = line.Along(vertex.Position);
        for (size_t joint = 1; joint + 1 < stops.size(); ++joint) {
            // Half of the shorter neighbouring stretch, so the blends of two joints never overlap.
            // With stops at 0, 10 and 16 the reach is 3: the weight is 0 at 7, 0.5 at 10 and 1
            // from 13 on.
            const float reach = std::min(stops[joint] - stops[joint - 1], stops[joint + 1] - stops[joint]) / 2;
            // Later joints start to blend further out still, so none of them can apply.
            if (along <= stops[joint] - reach)
                break;
            vertex.Bone = rig.Parts[limb].Joints[joint - 1];
            vertex.Weight = std::min((along - stops[joint] + reach) / (2 * reach), 1.0f);
        }
    }
}

} // namespace bake
