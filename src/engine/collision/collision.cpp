#include "engine/collision/collision.h"

#include "engine/collision/collision_state.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

bool IsHitBefore(const Hit& one, const Hit& other)
{
    if (one.Distance != other.Distance)
        return one.Distance < other.Distance;
    return one.Order > other.Order;
}

/// A ray in one of the two worlds.
struct Probe {
    CollisionWorld World;
    Ray Path;
    float Length = Collision::Unlimited;

    Hit Meet(Collider* collider) const
    {
        if (collider->World() != World || collider->IsIgnored())
            return {};
        const std::optional<float> distance = DistanceTo(*collider);
        if (!distance || *distance > Length)
            return {};
        const Vec3 point = Path.PointAt(*distance);
        const std::optional<DrawOrder> order = collider->OrderAt(Vec2(point));
        if (!order && !IsSweep())
            return {};
        return {collider, point, *distance, order.value_or(DrawOrder{})};
    }

    /// A sweep across the plane meets the shape; a point, or a ray across the plane, meets what is drawn where it
    /// crosses it.
    bool IsSweep() const { return Path.Direction.z == 0 && (Path.Direction.x != 0 || Path.Direction.y != 0); }

    std::optional<float> DistanceTo(const Collider& collider) const
    {
        if (Path.Direction.z == 0)
            return IsSweep() ? collider.WorldShape().DistanceAlong(Path.Origin, Path.Direction) : 0.0f;
        return (collider.GetNode()->Position().z - Path.Origin.z) / Path.Direction.z;
    }

    Hit First() const
    {
        Hit first;
        for (Collider* collider : Collision::EnabledColliders()) {
            const Hit hit = Meet(collider);
            if (hit && (!first || IsHitBefore(hit, first)))
                first = hit;
        }
        return first;
    }

    std::vector<Hit> All() const
    {
        std::vector<Hit> hits;
        for (Collider* collider : Collision::EnabledColliders()) {
            if (const Hit hit = Meet(collider))
                hits.push_back(hit);
        }
        std::ranges::stable_sort(hits, IsHitBefore);
        return hits;
    }
};

Probe FlatProbe(Vec2 origin, Vec2 direction, float length = Collision::Unlimited)
{
    return {CollisionWorld::Flat, {WithZ(origin), WithZ(Normalized(direction))}, length};
}

Probe SpatialProbe(const Ray& ray)
{
    return {CollisionWorld::Spatial, {ray.Origin, Normalized(ray.Direction)}};
}

} // namespace

Hit Collision::FirstAt2D(Vec2 point)
{
    return FlatProbe(point, Vec2(0)).First();
}

std::vector<Hit> Collision::AllAt2D(Vec2 point)
{
    return FlatProbe(point, Vec2(0)).All();
}

Hit Collision::Cast2D(Vec2 origin, Vec2 direction, float length)
{
    return FlatProbe(origin, direction, length).First();
}

Hit Collision::Cast3D(const Ray& ray)
{
    return SpatialProbe(ray).First();
}

std::vector<Hit> Collision::CastAll3D(const Ray& ray)
{
    return SpatialProbe(ray).All();
}

std::span<Collider* const> Collision::EnabledColliders()
{
    return State<CollisionState>().Colliders();
}

} // namespace engine
