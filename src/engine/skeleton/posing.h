#pragma once

#include "engine/core/math.h"
#include "engine/skeleton/rig_data.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include <glm/common.hpp>

namespace engine {

/// Where a bone is in its rig: its axes and its pivot.
struct BoneFrame {
    glm::vec2 X{1, 0};
    glm::vec2 Y{0, 1};
    glm::vec2 Origin{};

    glm::vec2 Direction(glm::vec2 local) const { return X * local.x + Y * local.y; }
    glm::vec2 Point(glm::vec2 local) const { return Origin + Direction(local); }
    /// Empty when the frame is flat.
    std::optional<glm::vec2> ToLocal(glm::vec2 point) const;
};

/// A bone's frames at every share of its own movement; the frame of its parent it follows fully.
struct BoneBend {
    float Turn = 0;
    glm::vec2 Scale{1, 1};
    glm::vec2 Shift{};
    glm::vec2 Pivot{};
    /// Both null for the root.
    const BoneFrame* Parent = nullptr;
    const BoneFrame* Axes = nullptr;
    glm::vec2 ParentPivot{};

    // Taking a share of the angle, where blending two finished frames would be usual, keeps a bent limb's thickness.
    // Posing a bend takes this for nearly every vertex, so it goes into the loop.
    [[gnu::always_inline]] BoneFrame At(float share) const
    {
        const float turn = Turn * share;
        const glm::vec2 right = turn == 0 ? glm::vec2(1, 0) : glm::vec2(std::cos(turn), std::sin(turn));
        const BoneFrame local{
            .X = right * glm::mix(1.0f, Scale.x, share),
            .Y = glm::vec2(-right.y, right.x) * glm::mix(1.0f, Scale.y, share),
            .Origin = Pivot + Shift * share,
        };
        if (!Parent)
            return local;
        return {Axes->Direction(local.X), Axes->Direction(local.Y), Parent->Point(local.Origin - ParentPivot)};
    }
};

/// How far from a bone's pivot the vertices that it carries lie, as drawn.
struct BoneReach {
    int Bone = 0;
    float Distance = 0;
    /// Some of them take only a share of its own movement.
    bool Bends = false;

    /// One for each bone that carries vertices.
    static std::vector<BoneReach> Of(const RigData& rig);
};

/// Draws a bone away from where the pose puts it, to a point of the rig.
struct BoneHold {
    glm::vec2 Point{};
    float Weight = 0;
};

struct ReachOptions {
    float Weight = 1;
    /// 1 bends the limb to the side it is drawn bent to, -1 to the other.
    float Bend = 1;
    /// For legs: they give a little instead of only folding, and stretch instead of locking straight.
    bool IsSpringy = false;
};

/// The turn from one direction to another, the short way round.
float TurnBetween(glm::vec2 from, glm::vec2 to);

/// Lays a change over a channel's value: factors multiply, steps replace, all else adds.
float AddToChannel(Channel channel, float value, float change);

/// The mathematics from a pose to bones and vertices, shared by the game and the baker.
class Posing {
public:
    explicit Posing(const RigData& rig);

    std::vector<float> Pose;
    /// One for each part.
    std::vector<BoneHold> Holds;

    float& operator()(int part, Channel channel) { return Pose[ChannelIndex(part, channel)]; }
    float operator()(int part, Channel channel) const { return Pose[ChannelIndex(part, channel)]; }

    /// Works out the frames of the parts from `firstPart` on.
    void PlaceBones(int firstPart = 0);
    /// Changes the pose as the rig's aims ask, and keeps the bones placed.
    void ApplyAims();
    /// Changes the pose so that the last joint of a placed limb is on a point of the rig. Needs at least one joint.
    void Reach(int limb, glm::vec2 point, const ReachOptions& options);
    /// Moves a channel that share of the way to a value.
    void Approach(int part, Channel channel, float value, float weight);
    /// The way from a part's pivot to a point, along the axes that the part has before it turns.
    std::optional<glm::vec2> SeenFrom(int part, glm::vec2 point) const;

    const BoneFrame& Frame(int part) const { return _frames[part]; }
    glm::vec2 Place(const RigVertex& vertex) const;
    /// The same for a run of vertices, which mostly share their bone and weight with the one before.
    void Place(std::span<const RigVertex> vertices, std::span<glm::vec2> positions) const;
    /// Holds every place that such vertices can have in this pose, worked out from the bones alone.
    Rect Around(std::span<const BoneReach> reaches) const;
    /// Hands `place(index, position)` each of a run of vertices.
    template <class Placed>
    void PlaceEach(std::span<const RigVertex> vertices, Placed&& place) const;

private:
    BoneBend BendOf(int part) const;
    BoneFrame FrameWithShare(int part, float shareOfOwnMovement) const { return BendOf(part).At(shareOfOwnMovement); }
    void Slide(const RigAim& aim, glm::vec2 toTarget, float weight);
    void Face(const RigAim& aim, glm::vec2 toTarget, float weight);
    void PointLimb(const RigAim& aim, glm::vec2 toTarget, float weight);

    const RigData& _rig;
    std::vector<BoneFrame> _frames;
};

template <class Placed>
void Posing::PlaceEach(std::span<const RigVertex> vertices, Placed&& place) const
{
    // In a bend, nearly every vertex has a weight of its own: all that its bone's frames share is worked out once.
    int bone = NoIndex;
    float weight = 1;
    BoneBend bend;
    BoneFrame frame;
    glm::vec2 pivot{};
    for (size_t index = 0; index < vertices.size(); ++index) {
        const RigVertex& vertex = vertices[index];
        if (vertex.Bone != bone) {
            bone = vertex.Bone;
            bend = BendOf(bone);
            pivot = _rig.Parts[bone].Pivot;
            weight = std::numeric_limits<float>::quiet_NaN();
        }
        if (vertex.Weight != weight) {
            weight = vertex.Weight;
            frame = weight == 1 ? _frames[bone] : bend.At(weight);
        }
        place(index, frame.Point(vertex.Position - pivot));
    }
}

} // namespace engine
