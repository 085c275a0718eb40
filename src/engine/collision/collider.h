#pragma once

#include "engine/collision/flat_shape.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace engine {

/// Colliders of one world never meet the casts or the colliders of the other.
enum class CollisionWorld { Flat, Spatial };

/// The front of the pictures drawn with `node` that are drawn at that point of the world at least half opaque, in
/// their pose and place now: its own picture, and those of everything below it that has no collider of its own,
/// wherever they draw: the parts of a rig drawn apart (`SkeletonPiece`), and what rides on it, an animal in its
/// carriage or a parcel under a helicopter. Empty where none is. Soft edges and shadows, which are pictures of their
/// own, are less than half opaque; what a mask hides is not drawn.
std::optional<DrawOrder> PictureOrderAt(const Node& node, Vec2 worldPoint);
/// Whether a child who touches that point of the world touches what `node` draws.
inline bool IsOnPicture(const Node& node, Vec2 worldPoint)
{
    return PictureOrderAt(node, worldPoint).has_value();
}

/// A shape on a node that can be touched and overlapped. It follows the node's pose, and being enabled, at once.
/// What a scene leaves out of its size and place is taken from the node's picture or rig, or else its children's: as
/// they are set up, or with `followsPose` (and always, but for a region, without a size) as they are drawn now.
///
/// The shape is what overlaps and sweeps meet. A touch answers on the collider's pictures as they are drawn now, in
/// their pose and place, wherever they are at least half opaque (`IsOnPicture`), its box or circle notwithstanding:
/// a raised tail, a beak's tip, a petal or a wing tip answers, and the bare grass in a box's corner does not. Its
/// pictures are all that is drawn with it: its node's, and those of everything below that has no collider of its own
/// (a child with one answers for itself and what is below it), so what rides on it answers as it: the panda in its
/// carriage, Tumo on a sled. Round them a touch also answers within a fingertip (`Collision::Fingertip`) where it
/// lands on no other answering picture, and so it does where a picture of it was drawn before it was wiped away
/// (`Renderer::IsOutlinedAt`). Only where what answers is not a picture does the shape answer a touch: one
/// that draws nothing (an area laid over scenery), or one that the scene marks `region: true` (a lane, a spot on the
/// grass, a place to tap that reaches beyond the picture on it).
class Collider : public Component {
public:
    /// With the other collider, in the physics step in which the two begin to overlap; one of them needs a `Body`.
    Event<Collider*> OnOverlapEntered;

    CollisionWorld World() const { return _world; }

    // These two also answer for a collider that is switched off.
    Rect Bounds() const;
    /// Without corners while the node's x or y scale is 0.
    const FlatShape& WorldShape() const;

    /// False while switched off.
    bool Contains(Vec2 worldPoint) const;
    bool Overlaps(const Collider& other) const;

    /// Of the shape's centre, in the node's units.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset) { _offset = offset; }

    /// Whether a touch answers on its shape rather than on its pictures.
    bool IsRegion() const { return _region; }
    void SetRegion(bool isRegion) { _region = isRegion; }
    /// Where it answers that point of the world: the order of the picture drawn in front there, or where it answers by
    /// its shape, of the first picture on or below its node (else of the first renderer). One that draws nothing, an
    /// area laid over scenery, lies where a sorting group on its node puts it, and otherwise at order 0 of the
    /// background layer. Touches go to the one drawn in front.
    std::optional<DrawOrder> OrderAt(Vec2 worldPoint) const;

    struct Answer {
        DrawOrder Order;
        /// Whether it answers there on a picture, rather than on its shape.
        bool IsOnPicture = false;
        /// How far the point lies from its picture: 0 on it, at most the margin beside it.
        float Gap = 0;
    };
    /// As `OrderAt`, and where none of its pictures is drawn there, the nearest of them within `margin` of it (found
    /// on rings round the point, so to a third of the margin).
    std::optional<Answer> AnswerAt(Vec2 worldPoint, float margin) const;

    /// Casts and point queries pass through an ignored collider; it still overlaps.
    bool IsIgnored() const { return _ignored; }
    void SetIgnored(bool ignored) { _ignored = ignored; }

protected:
    enum class Form { Box, Circle, Polygon };

    Collider(CollisionWorld world, Form form) : _world(world), _form(form) { SkipFrameHooks(); }

    void OnEnable() override;
    void OnDisable() override;

    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }
    float Radius() const;
    void SetRadius(float radius) { _radius = radius; }
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }

    std::optional<Vec2> _size;
    std::optional<float> _radius;
    std::vector<Vec2> _points;

private:
    Rect PictureBounds() const;

    CollisionWorld _world;
    Form _form;
    std::optional<Vec2> _offset;
    bool _ignored = false;
    bool _followsPose = false;
    bool _region = false;
    /// Measured once, so that the shape does not flicker with an animation, unless it follows the pose.
    mutable std::optional<Rect> _pictureBounds;
    mutable FlatShape _worldShape;

    FIELDS(Component, _offset, _ignored, _followsPose, _region)
};

class Collider2D : public Collider {
protected:
    explicit Collider2D(Form form) : Collider(CollisionWorld::Flat, form) {}
};

/// A flat shape at its node's depth.
class Collider3D : public Collider {
protected:
    explicit Collider3D(Form form) : Collider(CollisionWorld::Spatial, form) {}
};

template <class World>
class HitBox : public World {
public:
    HitBox() : World(World::Form::Box) {}

    using World::SetSize;
    using World::Size;

private:
    using World::_size;

    FIELDS(World, _size)
};

/// Stays a circle under an uneven scale, and takes the greater of the two.
template <class World>
class HitCircle : public World {
public:
    HitCircle() : World(World::Form::Circle) {}

    using World::Radius;
    using World::SetRadius;

private:
    using World::_radius;

    FIELDS(World, _radius)
};

/// Without points it is the picture's box.
template <class World>
class HitPolygon : public World {
public:
    HitPolygon() : World(World::Form::Polygon) {}

    using World::Points;
    using World::SetPoints;

private:
    using World::_points;

    FIELDS(World, _points)
};

class HitBox2D final : public HitBox<Collider2D> {};
class HitCircle2D final : public HitCircle<Collider2D> {};
class HitPolygon2D final : public HitPolygon<Collider2D> {};
class HitBox3D final : public HitBox<Collider3D> {};
class HitCircle3D final : public HitCircle<Collider3D> {};
class HitPolygon3D final : public HitPolygon<Collider3D> {};

/// Makes the colliders on its node and below it report overlaps, in both worlds. There are no dynamics: a body goes
/// where it is put, by these methods or through its node, and reports overlaps even while it sleeps.
class Body final : public Component {
public:
    Body() { SkipFrameHooks(); }

    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    bool IsSleeping() const { return _isSleeping; }
    void Sleep() { _isSleeping = true; }
    void WakeUp() { _isSleeping = false; }

    /// How fast it went in its last move, in units a second, whatever moved it: by these methods, a tween or its
    /// node, measured from one step of the world to the next. It is kept while the clock stands still.
    Vec2 Velocity() const { return _velocity; }

private:
    friend class CollisionState;

    void OnEnable() override;
    void OnDisable() override;
    /// Once a frame, from the first step of the world in it.
    void Track();

    bool _isSleeping = false;
    Vec2 _velocity{0, 0};
    Vec2 _trackedPosition{0, 0};
    double _trackedAt = 0;
    uint64_t _trackedFrame = 0;
    bool _isTracked = false;
};

} // namespace engine
