#pragma once

#include "bake/rigs/rig_source.h"
#include "engine/skeleton/rig_data.h"

namespace bake {

/// Channels that exist only while baking, where they are worked into the turns of a limb's joints.
namespace planting {
inline constexpr auto On = static_cast<engine::Channel>(engine::ChannelsPerPart);
inline constexpr auto Off = static_cast<engine::Channel>(engine::ChannelsPerPart + 1);
inline constexpr auto X = static_cast<engine::Channel>(engine::ChannelsPerPart + 2);
inline constexpr auto Y = static_cast<engine::Channel>(engine::ChannelsPerPart + 3);
inline constexpr auto Flip = static_cast<engine::Channel>(engine::ChannelsPerPart + 4);
/// A limb's end moved from wherever the rest of the pose puts it.
inline constexpr auto NudgeX = static_cast<engine::Channel>(engine::ChannelsPerPart + 5);
inline constexpr auto NudgeY = static_cast<engine::Channel>(engine::ChannelsPerPart + 6);
} // namespace planting

struct PartChannel {
    int Part = 0;
    engine::Channel Channel = engine::Channel::Turn;

    bool IsPlanting() const { return Channel >= planting::On; }
    bool IsNudge() const { return Channel >= planting::NudgeX; }
    auto operator<=>(const PartChannel&) const = default;
};

/// The channels that a pose names, in the engine's units.
using SparsePose = std::map<PartChannel, float>;

/// A value taken `amount` times as far from its rest.
float Amplified(engine::Channel channel, float value, float amount);

/// What a key may hold besides its pose.
struct KeyContext {
    SparsePose Previous;
    const engine::Data* Ease = nullptr;
    const engine::Data* Event = nullptr;
};

/// Reads the poses of one rig, and the names of its parts and channels.
class PoseReader {
public:
    /// A channel that takes a plain number, and what one of the author's units is in the engine's.
    struct Dial {
        PartChannel Target;
        float Unit = 1;
    };

    PoseReader(const RigSource& source, const engine::RigData& rig);

    SparsePose Read(const engine::Data& pose, KeyContext* key = nullptr);
    /// Reads what stands under a key such as "head" or "ear_*.x".
    void ReadEntry(const std::string& key, const engine::Data& value, SparsePose& pose) const;
    std::vector<Dial> Dials(const engine::Data& entry) const;
    std::vector<int> Parts(const std::string& pattern, const engine::Data& namedAt) const;

private:
    SparsePose ReadNamed(const engine::Data& text, KeyContext* key);
    SparsePose ReadMap(const engine::Data& map, KeyContext* key);
    void ReadChannel(int part, const std::string& channel, const engine::Data& value, const engine::Data* bend,
                     SparsePose& pose) const;
    void ReadShow(int part, const engine::Data& value, SparsePose& pose) const;
    void ReadOrder(int part, bool isOver, const engine::Data& value, SparsePose& pose) const;
    void ReadReach(int part, const engine::Data& value, float bend, SparsePose& pose) const;
    void ReadPlant(int part, const engine::Data& value, float bend, SparsePose& pose) const;
    std::vector<Dial> DialsOf(int part, const std::string& channel, const engine::Data& namedAt) const;
    float DistanceScale(const engine::Data& data) const;
    bool IsJoint(int part) const;

    const RigSource& _source;
    const engine::RigData& _rig;
    Definitions _named;
};

} // namespace bake
