/*
 * Turns a pose, a flat list of channel values, into bone frames and places for vertices, and bends
 * the pose towards targets. Frames are worked out from the pose and the holds, so a changed
 * channel has no effect on them until `PlaceBones` has run from that part on. `ApplyAims` does so
 * after each aim it applies, while `Reach` only writes channels and leaves the placing to its
 * caller. `Around` bounds the vertices from the frames without placing any.
 */
#include "engine/skeleton/posing.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {

/// Pupils are at the rim for a target at least this far away, and nearer the middle for a closer one.
constexpr float FullSlideDistance = 0.6f;
// A target right at the pivot would otherwise shrink a limb of one bone to nothing.
constexpr float MinStretch = 0.2f;
// A target beyond this share of the limb's length is pointed at but not reached.
constexpr float MaxStretch = 1.6f;
/// How much of the shortening of a springy limb is its bones giving way; the rest is the joint folding.
constexpr float SpringyGive = 0.7f;

// The signed area that two vectors span: (1, 0) and (0, 1) give 1, and swapped they give -1.
float Wedge(glm::vec2 a, glm::vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Decides how much of the distance the bones' length makes up; folding makes up the rest. A
// `lower` of zero means a single bone, which cannot fold, so its length takes the whole ratio.
float StretchToReach(glm::vec2 upper, glm::vec2 lower, float distance, bool isSpringy)
{
    const float toDrawnLength = distance / glm::length(upper + lower);
    float stretch = toDrawnLength;
    // Bones 3 and 4 long keep their length for a distance of 6, and stretch by 1.2 for 8.4. A
    // springy limb at half its drawn length shrinks to 0.65 instead, and folds for the remainder.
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
    // The two bones and the line from start to end make a triangle with sides `a`, `b` and `c`.
    const float a = glm::length(upper);
    const float b = glm::length(lower);
    // Outside these limits no such triangle exists. The small addition keeps `c` above zero for
    // bones of equal length, as it is divided by below.
    const float c = std::clamp(distance, std::abs(a - b) + 1e-4f, a + b);
    const auto angleOpposite = [](float opposite, float first, float second) {
        const float cosine = (first * first + second * second - opposite * opposite) / (2 * first * second);
        // Rounding can push the cosine just past 1, where `acos` would give NaN.
        return std::acos(std::clamp(cosine, -1.0f, 1.0f));
    };
    constexpr float Straight = 1e-3f;
    // The sign tells to which side of that line the joint is drawn, and so which side counts as
    // the drawn bend. A limb drawn nearly straight counts as positive.
    const float drawnLean = TurnBetween(upper + lower, upper);
    const float side = drawnLean < -Straight ? -bend : bend;
    const float lean = side * angleOpposite(b, a, c);
    // From the upper bone's direction back to the line, then past it by the lower bone's angle.
    // With all three sides equal, the lean is 60 degrees and this is -120.
    const float atJoint = -lean - side * angleOpposite(a, b, c);
    // Channels hold turns away from the drawing, so the drawn angles are taken off.
    return {lean - drawnLean, atJoint - TurnBetween(upper, lower)};
}

/// The most that a frame's axes lengthen a vector.
float Stretch(glm::vec2 x, glm::vec2 y)
{
    // The larger singular value of the two axes. For (2, 0) and (0, 1) the squares are 5 and the
    // area 2: the inner root is 3, and the result is 2.
    const float squares = glm::dot(x, x) + glm::dot(y, y);
    const float area = Wedge(x, y);
    return std::sqrt((squares + std::sqrt(std::max(squares * squares - 4 * area * area, 0.0f))) / 2);
}

} // namespace

std::vector<BoneReach> BoneReach::Of(const RigData& rig)
{
    std::vector<BoneReach> reaches(rig.Parts.size());
    std::vector<bool> carries(rig.Parts.size());
    for (const RigPiece& piece : rig.Pieces) {
        for (const RigVertex& vertex : piece.Vertices) {
            BoneReach& reach = reaches[vertex.Bone];
            reach.Distance = std::max(reach.Distance, glm::distance(vertex.Position, rig.Parts[vertex.Bone].Pivot));
            reach.Bends = reach.Bends || vertex.Weight != 1;
            // Marked apart from the distance, because a vertex right on the pivot has distance 0
            // and must still count.
            carries[vertex.Bone] = true;
        }
    }
    std::vector<BoneReach> carried;
    for (int bone = 0; bone < std::ssize(reaches); ++bone) {
        if (carries[bone])
            carried.push_back({bone, reaches[bone].Distance, reaches[bone].Bends});
    }
    return carried;
}

std::optional<glm::vec2> BoneFrame::ToLocal(glm::vec2 point) const
{
    constexpr float FlatArea = 1e-12f;
    const float area = Wedge(X, Y);
    // Flat axes reach only a line, so a point has no single answer there.
    if (std::abs(area) < FlatArea)
        return std::nullopt;
    // Solves for both coordinates by Cramer's rule. With axes (2, 0) and (0, 1) at the origin, the
    // point (4, 3) gives (4, 6) / 2, which is (2, 3).
    return glm::vec2(Wedge(point - Origin, Y), Wedge(X, point - Origin)) / area;
}

float TurnBetween(glm::vec2 from, glm::vec2 to)
{
    // The lengths scale both arguments alike, so neither vector needs to be of unit length. The
    // result lies within half a turn either way.
    return std::atan2(Wedge(from, to), glm::dot(from, to));
}

float AddToChannel(Channel channel, float value, float change)
{
    if (IsStepped(channel))
        return change;
    return IsFactor(channel) ? value * change : value + change;
}

// The frames are plain axes at the origin until `PlaceBones` first runs.
Posing::Posing(const RigData& rig) : Pose(rig.RestPose()), Holds(rig.Parts.size()), _rig(rig), _frames(rig.Parts.size())
{
}

BoneBend Posing::BendOf(int part) const
{
    const RigPart& bone = _rig.Parts[part];
    const Posing& pose = *this;
    BoneBend bend{
        .Turn = pose(part, Channel::Turn),
        .Scale = {pose(part, Channel::ScaleX), pose(part, Channel::ScaleY)},
        .Shift = {pose(part, Channel::X), pose(part, Channel::Y)},
        .Pivot = bone.Pivot,
    };
    if (bone.Parent != NoIndex) {
        // Points into `_frames`, so the parent must be placed before the bend is used.
        bend.Parent = &_frames[bone.Parent];
        // An upright bone is carried along by its parent but takes its axes from the first part,
        // so the parent's turn does not tilt it.
        bend.Axes = bone.IsUpright ? &_frames.front() : bend.Parent;
        bend.ParentPivot = _rig.Parts[bone.Parent].Pivot;
    }
    return bend;
}

void Posing::PlaceBones(int firstPart)
{
    // A part is built on its parent's frame, so parents must come before their children in the
    // list. That is also why the frames before `firstPart` can stay.
    for (int part = firstPart; part < std::ssize(_frames); ++part) {
        BoneFrame frame = FrameWithShare(part, 1);
        // Only the place is held, not the axes. Parts further down follow, since they are built on
        // this frame.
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
    PlaceEach(vertices, [&](size_t index, glm::vec2 position) { positions[index] = position; });
}

Rect Posing::Around(std::span<const BoneReach> reaches) const
{
    // Far more than the rounding of any one vertex's place: a share of each distance, and a little of the drawing.
    constexpr float Slack = 1.001f;
    constexpr float Margin = 0.01f;
    std::optional<Rect> around;
    const auto hold = [&](glm::vec2 middle, float distance) {
        const Rect disc = Rect::Around(middle, glm::vec2(2 * (distance * Slack + Margin)));
        around = around ? around->Including(disc) : disc;
    };
    for (const BoneReach& reach : reaches) {
        const BoneFrame& frame = _frames[reach.Bone];
        // Vertices that follow the bone fully lie within this disc, as no direction is lengthened
        // by more than the axes' greatest stretch.
        hold(frame.Origin, reach.Distance * Stretch(frame.X, frame.Y));
        if (!reach.Bends)
            continue;
        // A vertex that takes a share of the bone's movement has its origin on the way there from where the parent
        // puts the bone at rest, its axes turned by a share of the bone's turn, and each scaled less than the bone's.
        const BoneBend bend = BendOf(reach.Bone);
        const float axes = bend.Axes ? Stretch(bend.Axes->X, bend.Axes->Y) : 1;
        // At least 1, since a vertex with hardly any share keeps nearly its full size even when
        // the bone shrinks.
        const float scale = std::max({1.0f, std::abs(bend.Scale.x), std::abs(bend.Scale.y)});
        // The origin moves in a straight line as the share grows, so a rectangle around the discs
        // at both ends holds all those between.
        hold(bend.At(0).Origin, reach.Distance * axes * scale);
        hold(bend.At(1).Origin, reach.Distance * axes * scale);
    }
    return around.value_or(Rect());
}

// Needs a part that has a parent: it is the parent's axes, set at the part's own pivot, that give
// the directions before the turn.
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
        // The stronger of the two counts: a hold of 0.3 and a channel of 0.8 give 0.8.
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
        // Later aims, and the targets they read, must see the bones where this aim has put them.
        PlaceBones(aim.Part);
    }
}

void Posing::Slide(const RigAim& aim, glm::vec2 toTarget, float weight)
{
    // With a `MaxSlide` of 0.1, a target 0.3 away shifts by 0.05, and one 3 away by the full 0.1.
    // The lower limit on the divisor also covers a target right on the pivot.
    const glm::vec2 shift = aim.MaxSlide * toTarget / std::max(glm::length(toTarget), FullSlideDistance);
    Approach(aim.Part, Channel::X, shift.x, weight);
    Approach(aim.Part, Channel::Y, shift.y, weight);
}

// The turn is added, so that a head goes on nodding; a target behind counts as if it were ahead.
void Posing::Face(const RigAim& aim, glm::vec2 toTarget, float weight)
{
    // The minus sign suits a part drawn looking along negative x. Targets at (-1, 1) and (1, 1)
    // both ask for -45 degrees.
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
        // The next bone turns within this one's axes, along which this one still points in its
        // drawn direction. Turning to that straightens the limb: a bone drawn along (0, 1) after
        // one along (1, 0) turns by -90 degrees. The last joint only marks the end and is not
        // turned.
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
    // Zero for a limb with one joint, where front and back are the same.
    const glm::vec2 lower = _rig.Parts[joints.back()].Pivot - _rig.Parts[joints.front()].Pivot;
    const float stretch = StretchToReach(upper, lower, glm::length(*wanted), options.IsSpringy);
    float turn = TurnBetween(upper + lower, *wanted);
    if (joints.size() > 1) {
        // Folding works with drawn lengths, so the stretch is divided out: a distance of 8.4 at a
        // stretch of 1.2 folds to 7.
        const Fold fold = FoldToLength(upper, lower, glm::length(*wanted) / stretch, options.Bend);
        turn += fold.Upper;
        Approach(joints.front(), Channel::Turn, fold.Lower, options.Weight);
    }
    Approach(limb, Channel::Turn, turn, options.Weight);

    int bone = limb;
    for (const int joint : joints) {
        // Stretches by moving the joints apart instead of scaling, which leaves the limb's
        // thickness alone. A bone 10 long at a stretch of 1.2 moves its joint by 2.
        const glm::vec2 shift = (_rig.Parts[joint].Pivot - _rig.Parts[bone].Pivot) * (stretch - 1);
        Approach(joint, Channel::X, shift.x, options.Weight);
        Approach(joint, Channel::Y, shift.y, options.Weight);
        bone = joint;
    }
}

} // namespace engine
