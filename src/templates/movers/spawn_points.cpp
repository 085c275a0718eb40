/*
 * Divides a line across the camera's view into equal cells and keeps their centres as spawn
 * points. The constructors read the view once, so a camera that moves later leaves the points
 * where they are.
 */
#include "templates/movers/spawn_points.h"

namespace templates {

void CellSpawnPointsProvider::LayCells(Vec2 from, Vec2 to, float cellSize, float firstMargin, float lastMargin)
{
    const float length = glm::distance(from, to);
    const float widestMargin = std::max(length - cellSize, 0.0f);
    firstMargin = std::clamp(firstMargin, 0.0f, widestMargin);
    const float span = length - firstMargin - std::clamp(lastMargin, 0.0f, widestMargin);
    // Only whole cells count, and the step then stretches them to fill the span. Length 10, cell
    // size 4 and margins 1 and 0 leave 9, so two cells of 4.5 with centres at 3.25 and 7.75.
    // Margins that overlap make the span negative, and the single point falls halfway between
    // their ends.
    const int count = cellSize > 0 ? std::max(static_cast<int>(span / cellSize), 1) : 1;
    const float step = span / static_cast<float>(count);

    for (int cell = 0; cell < count; ++cell) {
        const float along = firstMargin + step * (static_cast<float>(cell) + 0.5f);
        _spawnPositions.push_back(WithZ(from + Normalized(to - from) * along));
    }
    _randomizedPositions = foundation::RandomList(_spawnPositions);
}

Vec3 CellSpawnPointsProvider::GetSpawnPosition(const Conditions& conditions) const
{
    // Searched in the order of laying, so the point nearest the line's start wins.
    const auto found = std::ranges::find_if(_spawnPositions, conditions);
    return found != _spawnPositions.end() ? *found : Vec3(0);
}

std::vector<Vec3> CellSpawnPointsProvider::GetSpawnPositions(const Conditions& conditions) const
{
    std::vector<Vec3> found;
    std::ranges::copy_if(_spawnPositions, std::back_inserter(found), conditions);
    return found;
}

HorizontalSpawnPointsProvider::HorizontalSpawnPointsProvider(const Camera* viewCamera, float spawnCellSize,
                                                             float horizontalSpawnAnchor, float topScreenOffset,
                                                             float bottomScreenOffset)
{
    const Rect view = viewCamera->ViewBounds();
    // From the top down, so the top offset is the first margin.
    LayCells({horizontalSpawnAnchor, view.Max.y}, {horizontalSpawnAnchor, view.Min.y}, spawnCellSize, topScreenOffset,
             bottomScreenOffset);
}

VerticalSpawnPointsProvider::VerticalSpawnPointsProvider(const Camera* viewCamera, float spawnCellSize,
                                                         float verticalSpawnAnchor, float rightScreenOffset,
                                                         float leftScreenOffset)
{
    const Rect view = viewCamera->ViewBounds();
    // The line runs from the left, so the left offset goes first, though the constructor takes the
    // right one first.
    LayCells({view.Min.x, verticalSpawnAnchor}, {view.Max.x, verticalSpawnAnchor}, spawnCellSize, leftScreenOffset,
             rightScreenOffset);
}

} // namespace templates
