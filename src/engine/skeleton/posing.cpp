#include "engine/skeleton/posing.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {

/// Pupils are at the rim for a target at least this far away, and nearer the middle for a closer one.
constexpr float FullSlideDistance = 0.6f;
constexpr float MinStretch = 0.2f;
constexpr float MaxStretch = 1.6f;
/// How much of the shortening of a springy limb is its bones giving way; the rest is the joint folding.
constexpr float SpringyGive = 0.7f;

float Wedge(glm::vec2 a, glm::vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

float StretchToReach(glm::vec2 upper, glm::vec2 lower, float distance, bool isSpringy)
{
    const float toDrawnLength = distance / glm::length(upper + lower);
    float stretch = toDrawnLength;
    if (lower != glm::vec2(0) && !isSpringy)
        stretch = std::max(distance / (glm::length(upper) + glm::length(lower)), 1.0f);
    else if (lower != glm::vec2(0) && toDrawnLength < 1)
        stretch = glm::mix(1.0f, toDrawnLength, SpringyGive);
    return std::clamp(stretch, MinStretch, MaxStretch);
}

/// The turns of a limb's two bones.
struct Fold {
    float Upper = 0;
    float Lower = 0;
};

/// Folds a limb so that its end lies in the direction it is drawn in, at that distance.
Fold FoldToLength(glm::vec2 upper, glm::vec2 lower, float distance, float bend)
{
    const float a = glm::length(upper);
    const float b = glm::length(lower);
    const float c = std::clamp(distance, std::abs(a - b) + 1e-4f, a + b);
    const auto angleOpposite = [](float opposite, float first, float second) {
        const float cosine = (first * first + second * second - opposite * opposite) / (2 * first * second);
        return std::acos(std::clamp(cosine, -1.0f, 1.0f));
    };
    constexpr float Straight = 1e-3f;
    const float drawnLean = TurnBetween(upper + lower, upper);
    const float side = drawnLean < -Straight ? -bend : bend;
    const float lean = side * angleOpposite(b, a, c);
    const float atJoint = -lean - side * angleOpposite(a, b, c);
    return {lean - drawnLean, atJoint - TurnBetween(upper, lower)};
}

} // namespace

std::optional<glm::vec2> BoneFrame::ToLocal(glm::vec2 point) const
{
    constexpr float FlatArea = 1e-12f;
    const float area = Wedge(X, Y);
    if (std::abs(area) < FlatArea)
        return std::nullopt;
    return glm::vec2(Wedge(point - Origin, Y), Wedge(X, point - Origin)) / area;
}

float TurnBetween(glm::vec2 from, glm::vec2 to)
{
    return std::atan2(Wedge(from, to), glm::dot(from, to));
}

float AddToChannel(Channel channel, float value, float change)
{
    if (IsStepped(channel))
        return change;
    return IsFactor(channel) ? value * change : value + change;
}

Posing::Posing(const RigData& rig) : Pose(rig.RestPose()), Holds(rig.Parts.size()), _rig(rig), _frames(rig.Parts.size())
{
}

// Taking a share of the angle, where blending two finished frames would be usual, keeps a bent limb's thickness.
BoneFrame Posing::FrameWithShare(int part, float share) const
{
    const RigPart& bone = _rig.Parts[part];
    const Posing& pose = *this;
    const float turn = pose(part, Channel::Turn) * share;
    const glm::vec2 right = turn == 0 ? glm::vec2(1, 0) : glm::vec2(std::cos(turn), std::sin(turn));
    const BoneFrame local{
        .X = right * glm::mix(1.0f, pose(part, Channel::ScaleX), share),
        .Y = glm::vec2(-right.y, right.x) * glm::mix(1.0f, pose(part, Channel::ScaleY), share),
        .Origin = bone.Pivot + glm::vec2(pose(part, Channel::X), pose(part, Channel::Y)) * share,
    };
    if (bone.Parent == NoIndex)
        return local;

    const BoneFrame& parent = _frames[bone.Parent];
    const BoneFrame& axes = bone.IsUpright ? _frames.front() : parent;
    return {axes.Direction(local.X), axes.Direction(local.Y),
            parent.Point(local.Origin - _rig.Parts[bone.Parent].Pivot)};
}

void Posing::PlaceBones(int firstPart)
{
    for (int part = firstPart; part < std::ssize(_frames); ++part) {
        BoneFrame frame = FrameWithShare(part, 1);
        frame.Origin = glm::mix(frame.Origin, Holds[part].Point, Holds[part].Weight);
        _frames[part] = frame;
    }
}

glm::vec2 Posing::Place(const RigVertex& vertex) const
{
    glm::vec2 position;
    Place({&vertex, 1}, {&position, 1});
    return position;
}

void Posing::Place(std::span<const RigVertex> vertices, std::span<glm::vec2> positions) const
{
    int bone = NoIndex;
    float weight = 1;
    BoneFrame frame;
    glm::vec2 pivot{};
    for (size_t index = 0; index < vertices.size(); ++index) {
        const RigVertex& vertex = vertices[index];
        if (vertex.Bone != bone || vertex.Weight != weight) {
            bone = vertex.Bone;
            weight = vertex.Weight;
            frame = weight == 1 ? _frames[bone] : FrameWithShare(bone, weight);
            pivot = _rig.Parts[bone].Pivot;
        }
        positions[index] = frame.Point(vertex.Position - pivot);
    }
}

std::optional<glm::vec2> Posing::SeenFrom(int part, glm::vec2 point) const
{
    BoneFrame unturned = _frames[_rig.Parts[part].Parent];
    unturned.Origin = _frames[part].Origin;
    return unturned.ToLocal(point);
}

void Posing::Approach(int part, Channel channel, float value, float weight)
{
    float& current = (*this)(part, channel);
    current = glm::mix(current, value, weight);
}

void Posing::ApplyAims()
{
    for (const RigAim& aim : _rig.Aims) {
        const float weight = std::min(std::max(Holds[aim.Target].Weight, (*this)(aim.Target, Channel::Aim)), 1.0f);
        const glm::vec2 target = _frames[aim.Target].Origin;
        const std::optional<glm::vec2> toTarget = SeenFrom(aim.Part, target);
        if (weight <= 0 || !toTarget)
            continue;

        if (aim.Kind == AimKind::Slide)
            Slide(aim, *toTarget, weight);
        else if (aim.Kind == AimKind::Reach)
            Reach(aim.Part, target, {.Weight = weight});
        else if (_rig.Parts[aim.Part].Joints.empty())
            Face(aim, *toTarget, weight);
        else
            PointLimb(aim, *toTarget, weight);
        PlaceBones(aim.Part);
    }
}

void Posing::Slide(const RigAim& aim, glm::vec2 toTarget, float weight)
{
    const glm::vec2 shift = aim.MaxSlide * toTarget / std::max(glm::length(toTarget), FullSlideDistance);
    Approach(aim.Part, Channel::X, shift.x, weight);
    Approach(aim.Part, Channel::Y, shift.y, weight);
}

// The turn is added, so that a head goes on nodding; a target behind counts as if it were ahead.
void Posing::Face(const RigAim& aim, glm::vec2 toTarget, float weight)
{
    const float turn = std::atan2(-toTarget.y, std::abs(toTarget.x));
    (*this)(aim.Part, Channel::Turn) += std::clamp(turn, -aim.MaxTurn, aim.MaxTurn) * weight;
}

void Posing::PointLimb(const RigAim& aim, glm::vec2 toTarget, float weight)
{
    glm::vec2 wanted = toTarget;
    int bone = aim.Part;
    for (const int next : _rig.Parts[aim.Part].Joints) {
        const glm::vec2 drawn = _rig.Parts[next].Pivot - _rig.Parts[bone].Pivot;
        Approach(bone, Channel::Turn, std::clamp(TurnBetween(drawn, wanted), -aim.MaxTurn, aim.MaxTurn), weight);
        wanted = drawn;
        bone = next;
    }
}

void Posing::Reach(int limb, glm::vec2 point, const ReachOptions& options)
{
    const std::optional<glm::vec2> wanted = SeenFrom(limb, point);
    if (!wanted)
        return;

    const std::vector<int>& joints = _rig.Parts[limb].Joints;
    const glm::vec2 upper = _rig.Parts[joints.front()].Pivot - _rig.Parts[limb].Pivot;
    const glm::vec2 lower = _rig.Parts[joints.back()].Pivot - _rig.Parts[joints.front()].Pivot;
    const float stretch = StretchToReach(upper, lower, glm::length(*wanted), options.IsSpringy);
    float turn = TurnBetween(upper + lower, *wanted);
    if (joints.size() > 1) {
        const Fold fold = FoldToLength(upper, lower, glm::length(*wanted) / stretch, options.Bend);
        turn += fold.Upper;
        Approach(joints.front(), Channel::Turn, fold.Lower, options.Weight);
    }
    Approach(limb, Channel::Turn, turn, options.Weight);

    int bone = limb;
    for (const int joint : joints) {
        const glm::vec2 shift = (_rig.Parts[joint].Pivot - _rig.Parts[bone].Pivot) * (stretch - 1);
        Approach(joint, Channel::X, shift.x, options.Weight);
        Approach(joint, Channel::Y, shift.y, options.Weight);
        bone = joint;
    }
}

} // namespace engine
