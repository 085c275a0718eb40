#include "engine/collision/collider.h"

#include "engine/collision/collision_state.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Widens `bounds` by what `node` draws, or, when it draws nothing, by what its children do. Working downwards with
/// local poses needs no inverse, so it holds under a scale of 0.
void IncludePictures(const Node& node, const Matrix& toCollider, bool isTop, bool isPosed, std::optional<Rect>& bounds)
{
    if (const Renderer* renderer = node.Attached<Renderer>()) {
        const Rect drawn = isPosed ? renderer->PosedBounds() : renderer->LocalBounds();
        if (drawn.Width() > 0 && drawn.Height() > 0) {
            const Rect placed = drawn.Transformed(toCollider);
            bounds = bounds ? bounds->Including(placed) : placed;
            if (isTop)
                return;
        }
    }
    for (const Node* child : node.Children()) {
        const Matrix pose =
            glm::scale(glm::translate(toCollider, child->LocalPosition()) * glm::mat4_cast(child->LocalRotation()),
                       child->LocalScale());
        if (child->IsSwitchedOn())
            IncludePictures(*child, pose, false, isPosed, bounds);
    }
}

} // namespace

void Collider::OnEnable()
{
    State<CollisionState>().Add(this);
}

void Collider::OnDisable()
{
    State<CollisionState>().Remove(this);
}

Rect Collider::PictureBounds() const
{
    if (_followsPose)
        _pictureBounds.reset();
    if (!_pictureBounds)
        IncludePictures(*GetNode(), Matrix(1), true, _followsPose, _pictureBounds);
    return _pictureBounds.value_or(Rect::Around({0, 0}, {1, 1}));
}

Vec2 Collider::Offset() const
{
    if (_offset)
        return *_offset;
    return _points.empty() ? PictureBounds().Center() : Vec2(0);
}

Vec2 Collider::Size() const
{
    return _size ? *_size : PictureBounds().Size();
}

float Collider::Radius() const
{
    return _radius ? *_radius : std::max(Size().x, Size().y) / 2;
}

const FlatShape& Collider::WorldShape() const
{
    constexpr float leastArea = 1e-10f;
    const Matrix& pose = GetNode()->WorldMatrix();
    std::vector<Vec2>& corners = _worldShape.Corners;
    if (std::abs(glm::determinant(glm::mat2(pose))) < leastArea) {
        corners.clear();
    } else if (_form == Form::Circle) {
        corners = {Vec2(0)};
        _worldShape.Radius = Radius() * std::max(glm::length(Vec2(pose[0])), glm::length(Vec2(pose[1])));
    } else if (_points.empty()) {
        const Vec2 half = Size() / 2.0f;
        corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    } else {
        corners = _points;
    }

    const Vec2 offset = Offset();
    for (Vec2& corner : corners)
        corner = GetNode()->ToWorld(corner + offset);
    return _worldShape;
}

Rect Collider::Bounds() const
{
    const FlatShape& shape = WorldShape();
    return shape.Corners.empty() ? Rect::Around(GetNode()->Position(), Vec2(0)) : shape.Bounds();
}

bool Collider::Contains(Vec2 worldPoint) const
{
    return IsInPlay() && WorldShape().Contains(worldPoint);
}

bool Collider::Overlaps(const Collider& other) const
{
    return _world == other._world && IsInPlay() && other.IsInPlay() && WorldShape().Overlaps(other.WorldShape());
}

void Body::MovePosition(Vec2 position)
{
    WakeUp();
    GetNode()->SetPosition(position);
}

void Body::MoveRotation(float degrees)
{
    WakeUp();
    GetNode()->SetAngle(degrees);
}

void Body::OnEnable()
{
    _velocity = {0, 0};
    _isTracked = false;
    State<CollisionState>().Add(this);
}

void Body::Track()
{
    const uint64_t frame = Time::FrameCount();
    if (_isTracked && frame == _trackedFrame)
        return;
    const Vec2 position(GetNode()->Position());
    const double now = Time::PreciseNow();
    if (_isTracked && now > _trackedAt)
        _velocity = (position - _trackedPosition) / static_cast<float>(now - _trackedAt);
    _trackedPosition = position;
    _trackedAt = now;
    _trackedFrame = frame;
    _isTracked = true;
}

void Body::OnDisable()
{
    State<CollisionState>().Remove(this);
}

REGISTER_TYPE(HitBox2D);
REGISTER_TYPE(HitCircle2D);
REGISTER_TYPE(HitPolygon2D);
REGISTER_TYPE(HitBox3D);
REGISTER_TYPE(HitCircle3D);
REGISTER_TYPE(HitPolygon3D);
REGISTER_TYPE(Body);

} // namespace engine
