#pragma once

#include "engine/skeleton/rig_data.h"

#include <optional>
#include <span>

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

private:
    BoneFrame FrameWithShare(int part, float shareOfOwnMovement) const;
    void Slide(const RigAim& aim, glm::vec2 toTarget, float weight);
    void Face(const RigAim& aim, glm::vec2 toTarget, float weight);
    void PointLimb(const RigAim& aim, glm::vec2 toTarget, float weight);

    const RigData& _rig;
    std::vector<BoneFrame> _frames;
};

} // namespace engine
