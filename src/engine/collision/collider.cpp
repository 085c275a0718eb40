#include "engine/collision/collider.h"

#include "engine/collision/collision_state.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Widens `bounds` by what `node` draws, or, when it draws nothing, by what its children do. Working downwards with
/// local poses needs no inverse, so it holds under a scale of 0.
void IncludePictures(const Node& node, const Matrix& toCollider, bool isTop, std::optional<Rect>& bounds)
{
    if (const Renderer* renderer = node.GetComponent<Renderer>()) {
        const Rect drawn = renderer->GetLocalBounds();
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
        if (child->IsActiveSelf())
            IncludePictures(*child, pose, false, bounds);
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
    if (!_pictureBounds)
        IncludePictures(*GetNode(), Matrix(1), true, _pictureBounds);
    return _pictureBounds.value_or(Rect::Around({0, 0}, {1, 1}));
}

Vec2 Collider::GetOffset() const
{
    if (_offset)
        return *_offset;
    return _points.empty() ? PictureBounds().Center() : Vec2(0);
}

Vec2 Collider::GetSize() const
{
    return _size ? *_size : PictureBounds().Size();
}

float Collider::GetRadius() const
{
    return _radius ? *_radius : std::max(GetSize().x, GetSize().y) / 2;
}

const FlatShape& Collider::GetWorldShape() const
{
    constexpr float leastArea = 1e-10f;
    const Matrix& pose = GetNode()->WorldMatrix();
    std::vector<Vec2>& corners = _worldShape.Corners;
    if (std::abs(glm::determinant(glm::mat2(pose))) < leastArea) {
        corners.clear();
    } else if (_form == Form::Circle) {
        corners = {Vec2(0)};
        _worldShape.Radius = GetRadius() * std::max(glm::length(Vec2(pose[0])), glm::length(Vec2(pose[1])));
    } else if (_points.empty()) {
        const Vec2 half = GetSize() / 2.0f;
        corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    } else {
        corners = _points;
    }

    const Vec2 offset = GetOffset();
    for (Vec2& corner : corners)
        corner = GetNode()->ToWorld(corner + offset);
    return _worldShape;
}

Rect Collider::GetBounds() const
{
    const FlatShape& shape = GetWorldShape();
    return shape.Corners.empty() ? Rect::Around(GetNode()->Position(), Vec2(0)) : shape.Bounds();
}

bool Collider::Contains(Vec2 worldPoint) const
{
    return IsActiveAndEnabled() && GetWorldShape().Contains(worldPoint);
}

bool Collider::Overlaps(const Collider& other) const
{
    return _world == other._world && IsActiveAndEnabled() && other.IsActiveAndEnabled() &&
           GetWorldShape().Overlaps(other.GetWorldShape());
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
    State<CollisionState>().Add(this);
}

void Body::OnDisable()
{
    State<CollisionState>().Remove(this);
}

REGISTER_TYPE(BoxCollider2D);
REGISTER_TYPE(CircleCollider2D);
REGISTER_TYPE(PolygonCollider2D);
REGISTER_TYPE(BoxCollider3D);
REGISTER_TYPE(CircleCollider3D);
REGISTER_TYPE(PolygonCollider3D);
REGISTER_TYPE(Body);

} // namespace engine
