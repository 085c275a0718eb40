#pragma once

#include "engine/collision/collider.h"

#include <limits>
#include <span>

namespace engine {

/// What a cast met; empty when it met nothing.
struct Hit {
    Collider* Target = nullptr;
    Vec3 Point{};
    float Distance = 0;
    /// Of the picture met there: of two hits as near, the one drawn over the other comes first.
    DrawOrder Order{};
    /// How far the point lies beside the picture met, within a fingertip of it; 0 on it.
    float Gap = 0;

    explicit operator bool() const { return Target != nullptr; }
    Node* GetNode() const { return Target ? Target->GetNode() : nullptr; }

    /// Of the node that was hit; null without a hit.
    template <class T>
    T* Attached() const
    {
        return Target ? Target->Attached<T>() : nullptr;
    }
};

/// Questions to the enabled colliders. Where several answer equally well, the one whose picture is drawn topmost there
/// wins. A point, or a ray across the plane, meets what answers a touch there (`Collider`): where no picture answers
/// there, also the nearest picture within a fingertip of it, or an area or region drawn in front of that.
class Collision {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();
    /// A fingertip of a child of two is some 8 mm across, and the game's screen some 120 mm high on a tablet of 10
    /// inches, larger on a desktop's window: 1/15 of the view's height. A touch lands at the fingertip's middle, so a
    /// picture that the fingertip covers lies within half that of it.
    static constexpr float FingertipsInViewHeight = 30;

    /// Half a fingertip, in units of the world as the main camera shows it now.
    static float Fingertip();

    static Hit FirstAt2D(Vec2 point);
    /// Topmost first.
    static std::vector<Hit> AllAt2D(Vec2 point);
    /// A ray that starts inside a collider meets it at once; one without direction is a point.
    static Hit Cast2D(Vec2 origin, Vec2 direction, float length = Unlimited);

    /// The nearest along the ray. As in drawing, depth never clips: what lies behind the origin is met too.
    static Hit Cast3D(const Ray& ray);
    /// Nearest first.
    static std::vector<Hit> CastAll3D(const Ray& ray);

    /// Of both worlds, ignored ones too, in the order in which they were enabled.
    static std::span<Collider* const> EnabledColliders();
};

} // namespace engine
