#include "engine/collision/collision.h"

#include "engine/collision/collision_state.h"
#include "engine/render/camera.h"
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

    /// What it meets on one collider, with a margin beside its pictures too, and whether that is on a picture.
    std::pair<Hit, bool> Meet(Collider* collider, float margin) const
    {
        if (collider->World() != World || collider->IsIgnored())
            return {};
        const std::optional<float> distance = DistanceTo(*collider);
        if (!distance || *distance > Length)
            return {};
        const Vec3 point = Path.PointAt(*distance);
        if (IsSweep())
            return {{collider, point, *distance, collider->OrderAt(Vec2(point)).value_or(DrawOrder{})}, false};
        const std::optional<Collider::Answer> answer = collider->AnswerAt(Vec2(point), margin);
        if (!answer)
            return {};
        return {{collider, point, *distance, answer->Order, answer->Gap}, answer->IsOnPicture && answer->Gap == 0};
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

    static bool IsNearerBeside(const Hit& one, const Hit& other)
    {
        return one.Gap != other.Gap ? one.Gap < other.Gap : IsHitBefore(one, other);
    }

    /// What answers, in order: those met on them, and where none was met on a picture, those met beside their
    /// pictures after them, the nearest first, but for the nearest of all, which takes its place among the others by
    /// depth and order.
    std::vector<Hit> All() const
    {
        const float margin = IsSweep() ? 0 : Collision::Fingertip();
        std::vector<Hit> on;
        std::vector<Hit> beside;
        bool isOnPicture = false;
        for (Collider* collider : Collision::EnabledColliders()) {
            if (const auto [hit, isPicture] = Meet(collider, margin); hit) {
                (hit.Gap > 0 ? beside : on).push_back(hit);
                isOnPicture = isOnPicture || isPicture;
            }
        }
        std::ranges::stable_sort(on, IsHitBefore);
        if (isOnPicture || beside.empty())
            return on;
        std::ranges::stable_sort(beside, IsNearerBeside);
        on.insert(std::ranges::upper_bound(on, beside.front(), IsHitBefore), beside.front());
        on.insert(on.end(), beside.begin() + 1, beside.end());
        return on;
    }

    Hit First() const
    {
        const float margin = IsSweep() ? 0 : Collision::Fingertip();
        Hit first;
        Hit nearest;
        bool isOnPicture = false;
        for (Collider* collider : Collision::EnabledColliders()) {
            const auto [hit, isPicture] = Meet(collider, margin);
            if (!hit)
                continue;
            isOnPicture = isOnPicture || isPicture;
            if (hit.Gap > 0) {
                if (!nearest || IsNearerBeside(hit, nearest))
                    nearest = hit;
            } else if (!first || IsHitBefore(hit, first)) {
                first = hit;
            }
        }
        if (nearest && !isOnPicture && (!first || IsHitBefore(nearest, first)))
            return nearest;
        return first;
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

float Collision::Fingertip()
{
    const Camera* camera = Camera::Main();
    return 2 * (camera ? camera->Size() : Camera::DefaultSize) / FingertipsInViewHeight;
}

std::span<Collider* const> Collision::EnabledColliders()
{
    return State<CollisionState>().Colliders();
}

} // namespace engine
