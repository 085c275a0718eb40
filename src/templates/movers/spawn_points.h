#pragma once

#include "engine/render/camera.h"
#include "foundation/random_list.h"

namespace templates {

using namespace engine;

class ISpawnPointsProvider {
public:
    using Conditions = std::function<bool(Vec3)>;

    virtual ~ISpawnPointsProvider() = default;

    /// Each point once before any comes again.
    virtual Vec3 GetRandomSpawnPosition() = 0;
    /// The first that fits, or else the origin.
    virtual Vec3 GetSpawnPosition(const Conditions& conditions) const = 0;
    virtual std::vector<Vec3> GetSpawnPositions(const Conditions& conditions) const = 0;
    virtual const std::vector<Vec3>& GetAllSpawnPositions() const = 0;
};

/// The centres of equal cells that fill a line but for its margins. Without room for a cell there is still one point.
class CellSpawnPointsProvider : public ISpawnPointsProvider {
public:
    Vec3 GetRandomSpawnPosition() override { return _randomizedPositions.Get(); }
    Vec3 GetSpawnPosition(const Conditions& conditions) const override;
    std::vector<Vec3> GetSpawnPositions(const Conditions& conditions) const override;
    const std::vector<Vec3>& GetAllSpawnPositions() const override { return _spawnPositions; }

protected:
    void LayCells(Vec2 from, Vec2 to, float cellSize, float firstMargin, float lastMargin);

private:
    std::vector<Vec3> _spawnPositions;
    foundation::RandomList<Vec3> _randomizedPositions;
};

/// For things that drift sideways: a column of points at one x, from the top of the view down.
class HorizontalSpawnPointsProvider final : public CellSpawnPointsProvider {
public:
    HorizontalSpawnPointsProvider(const Camera* viewCamera, float spawnCellSize, float horizontalSpawnAnchor,
                                  float topScreenOffset, float bottomScreenOffset);
};

/// For things that fall: a row of points at one y, from left to right.
class VerticalSpawnPointsProvider final : public CellSpawnPointsProvider {
public:
    VerticalSpawnPointsProvider(const Camera* viewCamera, float spawnCellSize, float verticalSpawnAnchor,
                                float rightScreenOffset, float leftScreenOffset);
};

} // namespace templates
