#include "engine/collision/collider.h"

#include "engine/collision/collision_state.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Calls `visit` with each renderer that `node` draws by, and around what it draws in the collider's space: the node's
/// own, with the parts of it that are drawn apart below it, or when it draws nothing, its children's. Working downwards
/// with local poses needs no inverse, so it holds under a scale of 0.
template <class Visit>
void VisitPictures(const Node& node, const Matrix& toCollider, const Renderer* whole, bool isTop, bool isPosed,
                   const Visit& visit)
{
    if (const Renderer* renderer = node.Attached<Renderer>();
        renderer && (!whole || renderer->DrawsPartOf() == whole)) {
        const Rect drawn = isPosed ? renderer->PosedBounds() : renderer->LocalBounds();
        if (drawn.Width() > 0 && drawn.Height() > 0) {
            visit(*renderer, drawn.Transformed(toCollider));
            if (isTop)
                whole = renderer;
        }
    }
    for (const Node* child : node.Children()) {
        const Matrix pose =
            glm::scale(glm::translate(toCollider, child->LocalPosition()) * glm::mat4_cast(child->LocalRotation()),
                       child->LocalScale());
        if (child->IsSwitchedOn())
            VisitPictures(*child, pose, whole, false, isPosed, visit);
    }
}

/// The first picture on or below `node`, where it draws one: an unseen mask gives no order to what answers by its
/// shape.
const Renderer* FirstPictureBelow(const Node& node)
{
    if (const Renderer* renderer = node.Attached<Renderer>(); renderer && renderer->IsPicture())
        return renderer;
    for (const Node* child : node.Children()) {
        if (const Renderer* renderer = child->IsSwitchedOn() ? FirstPictureBelow(*child) : nullptr)
            return renderer;
    }
    return nullptr;
}

/// Whether any of them is a picture, and the front of those drawn there.
struct PicturesAt {
    bool HasPicture = false;
    std::optional<DrawOrder> Front;
};

/// The pictures of `node` with the parts of them drawn apart below it, or where it shows none, those of its children; a
/// child with a collider of its own answers for itself.
void FindPicturesAt(const Node& node, Vec2 worldPoint, const Renderer* whole, bool isTop, PicturesAt& found)
{
    if (!isTop && node.Attached<Collider>())
        return;
    if (const Renderer* renderer = node.Attached<Renderer>();
        renderer && renderer->IsPicture() && (!whole || renderer->DrawsPartOf() == whole)) {
        found.HasPicture = true;
        // Behind the background's order 0 as well as in front of it.
        if (renderer->IsOpaqueAt(worldPoint))
            found.Front = found.Front ? std::max(*found.Front, renderer->GetDrawOrder()) : renderer->GetDrawOrder();
        if (isTop)
            whole = renderer;
    }
    for (const Node* child : node.Children()) {
        if (child->IsSwitchedOn())
            FindPicturesAt(*child, worldPoint, whole, false, found);
    }
}

PicturesAt FindPicturesAt(const Node& node, Vec2 worldPoint)
{
    PicturesAt found;
    FindPicturesAt(node, worldPoint, nullptr, true, found);
    return found;
}

} // namespace

std::optional<DrawOrder> PictureOrderAt(const Node& node, Vec2 worldPoint)
{
    return FindPicturesAt(node, worldPoint).Front;
}

void Collider::OnEnable()
{
    State<CollisionState>().Add(this);
}

void Collider::OnDisable()
{
    State<CollisionState>().Remove(this);
}

bool Collider::FollowsPicture() const
{
    if (_followsPicture)
        return *_followsPicture;
    switch (_form) {
    case Form::Box: return !_size;
    case Form::Circle: return !_radius && !_size;
    case Form::Polygon: return _points.empty() && !_size;
    }
    return false;
}

Rect Collider::PictureBounds() const
{
    const bool isPosed = _followsPose || FollowsPicture();
    if (isPosed)
        _pictureBounds.reset();
    if (!_pictureBounds) {
        VisitPictures(*GetNode(), Matrix(1), nullptr, true, isPosed, [this](const Renderer&, const Rect& placed) {
            _pictureBounds = _pictureBounds ? _pictureBounds->Including(placed) : placed;
        });
    }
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

std::optional<DrawOrder> Collider::OrderAt(Vec2 worldPoint) const
{
    if (!IsInPlay())
        return std::nullopt;
    // One that keeps a size of its own for overlaps may still answer wherever its pictures are drawn.
    const bool isInShape = WorldShape().Contains(worldPoint);
    if (FollowsPicture() && (isInShape || _followsPicture.value_or(false))) {
        const PicturesAt pictures = FindPicturesAt(*GetNode(), worldPoint);
        if (pictures.Front)
            return pictures.Front;
        if (pictures.HasPicture)
            return std::nullopt;
    }
    if (!isInShape)
        return std::nullopt;
    const Renderer* picture = FirstPictureBelow(*GetNode());
    const Renderer* renderer = picture ? picture : GetNode()->FindBelow<Renderer>();
    if (renderer)
        return renderer->GetDrawOrder();
    const SortingGroup* group = GetNode()->Attached<SortingGroup>();
    return group ? group->GetDrawOrder() : DrawOrder{};
}

bool Collider::Contains(Vec2 worldPoint) const
{
    return OrderAt(worldPoint).has_value();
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
