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

/// Calls `visit` with each picture drawn with `node`: its own, and those of all below it, the parts of its own drawn
/// apart and what rides on it alike (an animal in its carriage, a parcel under a helicopter); a child with a collider
/// of its own answers for itself and what is below it.
template <class Visit>
void VisitPicturesOf(const Node& node, bool isTop, const Visit& visit)
{
    if (!isTop && node.Attached<Collider>())
        return;
    if (const Renderer* renderer = node.Attached<Renderer>(); renderer && renderer->IsPicture())
        visit(*renderer);
    for (const Node* child : node.Children()) {
        if (child->IsSwitchedOn())
            VisitPicturesOf(*child, false, visit);
    }
}

/// Whether any of them is a picture, and the front of those drawn there.
struct PicturesAt {
    bool HasPicture = false;
    std::optional<DrawOrder> Front;
};

PicturesAt FindPicturesAt(const Node& node, Vec2 worldPoint)
{
    PicturesAt found;
    VisitPicturesOf(node, true, [&](const Renderer& renderer) {
        found.HasPicture = true;
        // Behind the background's order 0 as well as in front of it.
        if (renderer.IsOpaqueAt(worldPoint) && renderer.IsUnmaskedAt(worldPoint))
            found.Front = found.Front ? std::max(*found.Front, renderer.GetDrawOrder()) : renderer.GetDrawOrder();
    });
    return found;
}

/// The nearest of the pictures of `node` within `margin` of the point, looked for on three rings round it, each more
/// finely parted than the width of a thin tail at that distance; of two as near, the one in front. Where a picture was
/// drawn before it was wiped away, it is nearer than any.
std::optional<Collider::Answer> FindPictureNear(const Node& node, Vec2 worldPoint, float margin)
{
    constexpr int Rings = 3;
    constexpr int PointsOnFirstRing = 8;
    constexpr float OnOutline = std::numeric_limits<float>::min();
    std::optional<Collider::Answer> nearest;
    VisitPicturesOf(node, true, [&](const Renderer& renderer) {
        if (renderer.IsOutlinedAt(worldPoint) && renderer.IsUnmaskedAt(worldPoint)) {
            if (!nearest || nearest->Gap > OnOutline || renderer.GetDrawOrder() > nearest->Order)
                nearest = Collider::Answer{renderer.GetDrawOrder(), true, OnOutline};
            return;
        }
        const std::optional<Rect> outer = renderer.OuterBounds();
        const Rect drawn = outer ? *outer : renderer.PosedBounds().Transformed(renderer.GetNode()->WorldMatrix());
        const Vec2 reach(margin);
        if (!Rect{drawn.Min - reach, drawn.Max + reach}.Contains(worldPoint))
            return;
        for (int ring = 1; ring <= Rings; ++ring) {
            const float gap = margin * static_cast<float>(ring) / Rings;
            if (nearest && (gap > nearest->Gap || (gap == nearest->Gap && renderer.GetDrawOrder() <= nearest->Order)))
                return;
            const int points = PointsOnFirstRing * ring;
            for (int index = 0; index < points; ++index) {
                // Each ring turned by half a step against the last, so that what slips between two points of one
                // meets the next.
                const float angle = glm::two_pi<float>() *
                                    (static_cast<float>(index) + 0.5f * static_cast<float>(ring)) /
                                    static_cast<float>(points);
                const Vec2 point = worldPoint + gap * Vec2(std::cos(angle), std::sin(angle));
                if (renderer.IsOpaqueAt(point) && renderer.IsUnmaskedAt(point)) {
                    nearest = Collider::Answer{renderer.GetDrawOrder(), true, gap};
                    return;
                }
            }
        }
    });
    return nearest;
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

Rect Collider::PictureBounds() const
{
    // What takes all of its shape from its pictures takes it as they are drawn now, but a region that keeps to it.
    const bool isPosed = _followsPose || (!_region && !_size && !_radius && _points.empty());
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
    const std::optional<Answer> answer = AnswerAt(worldPoint, 0);
    return answer ? std::optional(answer->Order) : std::nullopt;
}

std::optional<Collider::Answer> Collider::AnswerAt(Vec2 worldPoint, float margin) const
{
    if (!IsInPlay())
        return std::nullopt;
    if (!_region) {
        const PicturesAt pictures = FindPicturesAt(*GetNode(), worldPoint);
        if (pictures.Front)
            return Answer{*pictures.Front, true, 0};
        if (pictures.HasPicture)
            return margin > 0 ? FindPictureNear(*GetNode(), worldPoint, margin) : std::nullopt;
    }
    if (!WorldShape().Contains(worldPoint))
        return std::nullopt;
    const Renderer* picture = FirstPictureBelow(*GetNode());
    const Renderer* renderer = picture ? picture : GetNode()->FindBelow<Renderer>();
    if (renderer)
        return Answer{renderer->GetDrawOrder()};
    const SortingGroup* group = GetNode()->Attached<SortingGroup>();
    return Answer{group ? group->GetDrawOrder() : DrawOrder{}};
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
