#pragma once

#include "bake/rigs/rig_poses.h"

namespace bake {

/// An animation as formulas, which can still be combined without loss. Its time runs from 0 to 1.
struct Motion {
    /// A stepped channel gives NaN where it leaves the choice to what is underneath.
    using Formula = std::function<float(float time)>;

    float Seconds = 1;
    std::map<PartChannel, Formula> Channels;
    std::vector<engine::AnimationEvent> Events;

    /// Lays a formula over what the channel does already.
    void Add(PartChannel target, Formula formula);
};

/// Reads the animations of one rig.
class MotionReader {
public:
    MotionReader(const RigSource& source, PoseReader& poses);

    Motion ReadNamed(const std::string& name, const engine::Data& namedAt);

private:
    Motion Read(const engine::Data& animation);
    void AddUnderneath(Motion& motion, const Motion& under, const engine::Data* without) const;
    void AddKeyed(Motion& motion, const engine::Data& animation);
    void AddSways(Motion& motion, const engine::Data* entries, float (*shape)(float turn)) const;

    PoseReader& _poses;
    Definitions _named;
};

} // namespace bake
