/*
 * Samples a motion's formulas at even steps into curves, one for each rig channel that the motion
 * can change. Each step starts a fresh pose, sets the plain channels, then solves the planted
 * limbs and after them the nudged ones, since a nudge starts from where the limb's end already
 * stands. Planting channels get no curve of their own: they only steer the solvers, whose results
 * land in the turns, places and stretches of the limbs and joints. Curves that never change are
 * cut to one sample at the end.
 */
#include "bake/rigs/rig_sampling.h"

#include "engine/core/math.h"
#include "engine/skeleton/posing.h"

namespace bake {
namespace {

using engine::Channel;

constexpr float SamplesPerSecond = 30;

/// A limb without joints ends on the ground below its pivot, and can only swing and stretch.
void PlantStiffLimb(engine::Posing& posing, const engine::RigPart& limb, int part, glm::vec2 offset, float weight)
{
    // Runs from the pivot straight down to height 0: a pivot at (1, 2) gives (0, -2), so the
    // unshifted foot is at (1, 0).
    const glm::vec2 drawn(0, -limb.Pivot.y);
    const glm::vec2 foot = posing.Frame(0).Point(limb.Pivot + drawn + offset);
    const std::optional<glm::vec2> wanted = posing.SeenFrom(part, foot);
    // A pivot at height 0 leaves no length to divide by below, so such a limb keeps its pose.
    if (!wanted || drawn.y == 0)
        return;
    posing.Approach(part, Channel::Turn, engine::TurnBetween(drawn, *wanted), weight);
    posing.Approach(part, Channel::ScaleY, glm::length(*wanted) / glm::length(drawn), weight);
}

float ValueAt(const Motion& motion, PartChannel target, float time, float fallback)
{
    const auto formula = motion.Channels.find(target);
    return formula == motion.Channels.end() ? fallback : formula->second(time);
}

/// The limb stays bent to the side it is bent to.
void NudgeLimb(engine::Posing& posing, const engine::RigData& rig, int part, const Motion& motion, float time)
{
    // Radians by which a joint may pass the straight line and still count as bent to its drawn
    // side, so that a nearly straight limb does not flip over a tiny turn.
    constexpr float Straight = 0.02f;
    const engine::RigPart& limb = rig.Parts[part];
    const int middle = limb.Joints.front();
    const int end = limb.Joints.back();
    const float drawnBend =
        engine::TurnBetween(rig.Parts[middle].Pivot - limb.Pivot, rig.Parts[end].Pivot - rig.Parts[middle].Pivot);
    // The sign makes both drawn sides comparable: a drawn bend of 0.5 turned by -0.8 gives -0.3,
    // and -0.5 turned by 0.8 gives -0.3 too, so both are flipped.
    const bool isFlipped = (drawnBend + posing(middle, Channel::Turn)) * engine::Sign(drawnBend) < -Straight;

    const glm::vec2 nudge(ValueAt(motion, {part, planting::NudgeX}, time, 0),
                          ValueAt(motion, {part, planting::NudgeY}, time, 0));
    const glm::vec2 place = posing.Frame(end).Origin + posing.Frame(limb.Parent).Direction(nudge);
    // Kept from before the reach so that the solved turn can be brought within half a turn of it:
    // 3.1 before and -3.1 after differ by -6.2, which becomes about 0.08, so about 3.18 is stored.
    const float turn = posing(part, Channel::Turn);
    posing.Reach(part, place, {.Bend = isFlipped ? -1.0f : 1.0f});
    // A whole turn more or less looks the same, but would spin between two samples.
    posing(part, Channel::Turn) = turn + std::remainder(posing(part, Channel::Turn) - turn, 2 * engine::Pi);
}

void PlantLimb(engine::Posing& posing, const engine::RigData& rig, int part, const Motion& motion, float time)
{
    const auto value = [&](Channel channel, float fallback) {
        return ValueAt(motion, {part, channel}, time, fallback);
    };
    // Giving a place is enough to plant a limb, even without On. Off then takes its share away: On
    // 1 with Off 0.25 weighs 0.75.
    const bool isMoved = motion.Channels.contains({part, planting::X}) || motion.Channels.contains({part, planting::Y});
    const float on = engine::Clamp01(value(planting::On, isMoved ? 1 : 0));
    const float weight = on * (1 - engine::Clamp01(value(planting::Off, 0)));
    // A foot may be lifted but not sunk, so a negative height counts as 0.
    const glm::vec2 offset(value(planting::X, 0), std::max(value(planting::Y, 0), 0.0f));

    const engine::RigPart& limb = rig.Parts[part];
    if (limb.Joints.empty())
        return PlantStiffLimb(posing, limb, part, offset, weight);

    const int foot = limb.Joints.back();
    // Measured in the frame of part 0, so parts between it and the limb can move without dragging
    // the foot along.
    const glm::vec2 place = posing.Frame(0).Point(rig.Parts[foot].Pivot + offset);
    const float bend = value(planting::Flip, 0) > 0.5f ? -1 : 1;
    posing.Reach(part, place, {.Weight = weight, .Bend = bend, .IsSpringy = true});

    // Takes back the turns of the bones above the foot, short of part 0, so that a fully planted
    // foot keeps its own angle. Bones turned by 0.3 and -0.5 carry -0.2, and the foot gets 0.2
    // added. This has to follow the reach, whose turns belong in the sum.
    float carriedTurn = 0;
    for (int bone = rig.Parts[foot].Parent; bone > 0; bone = rig.Parts[bone].Parent)
        carriedTurn += posing(bone, Channel::Turn);
    posing(foot, Channel::Turn) -= carriedTurn * weight;
}

/// All that the motion changes, by itself or through planting.
std::set<int> ChangedChannels(const Motion& motion, const engine::RigData& rig)
{
    std::set<int> changed;
    std::set<int> plantedLimbs;
    for (const auto& [target, formula] : motion.Channels) {
        if (target.IsPlanting())
            plantedLimbs.insert(target.Part);
        else
            changed.insert(engine::ChannelIndex(target.Part, target.Channel));
    }
    // Must cover whatever the planting functions write, because a channel missing here gets no
    // curve and its change is lost. One too many costs little, since a constant curve shrinks to
    // one sample.
    for (const int limb : plantedLimbs) {
        changed.insert(engine::ChannelIndex(limb, Channel::Turn));
        if (rig.Parts[limb].Joints.empty())
            changed.insert(engine::ChannelIndex(limb, Channel::ScaleY));
        for (const int joint : rig.Parts[limb].Joints) {
            for (const Channel channel : {Channel::X, Channel::Y, Channel::Turn})
                changed.insert(engine::ChannelIndex(joint, channel));
        }
    }
    return changed;
}

} // namespace

engine::RigAnimation SampleMotion(const std::string& name, const Motion& motion, const engine::RigData& rig)
{
    engine::RigAnimation animation{.Name = name, .Duration = motion.Seconds, .Curves = {}, .Events = motion.Events};
    // Events come as shares of the motion and leave in seconds: 0.5 of a 2 second motion becomes
    // 1. Those at the same time keep their written order.
    for (engine::AnimationEvent& event : animation.Events)
        event.Time *= motion.Seconds;
    std::ranges::stable_sort(animation.Events, {}, &engine::AnimationEvent::Time);

    std::set<int> plantedLimbs;
    std::set<int> nudgedLimbs;
    for (const auto& [target, formula] : motion.Channels) {
        if (target.IsPlanting())
            (target.IsNudge() ? nudgedLimbs : plantedLimbs).insert(target.Part);
    }
    for (const int index : ChangedChannels(motion, rig))
        animation.Curves.push_back({index, {}});

    // Rounded up so that the last sample falls on the very end: 0.51 seconds make 16 steps and 17
    // samples, slightly closer together than a thirtieth of a second.
    const int steps = static_cast<int>(std::ceil(motion.Seconds * SamplesPerSecond));
    for (int step = 0; step <= steps; ++step) {
        const float time = static_cast<float>(step) / static_cast<float>(steps);
        engine::Posing posing(rig);
        for (const auto& [target, formula] : motion.Channels) {
            // A formula may answer NaN to leave its channel as the new posing has it at that
            // moment.
            if (const float value = formula(time); !target.IsPlanting() && !std::isnan(value))
                posing(target.Part, target.Channel) = value;
        }
        // The bones are placed anew before each limb, because solving reads frames that the plain
        // channels or the limb before may have moved.
        for (const int limb : plantedLimbs) {
            posing.PlaceBones();
            PlantLimb(posing, rig, limb, motion, time);
        }
        for (const int limb : nudgedLimbs) {
            posing.PlaceBones();
            NudgeLimb(posing, rig, limb, motion, time);
        }
        for (engine::AnimationCurve& curve : animation.Curves)
            curve.Samples.push_back(posing.Pose[curve.Index]);
    }

    for (engine::AnimationCurve& curve : animation.Curves) {
        if (std::ranges::adjacent_find(curve.Samples, std::not_equal_to()) == curve.Samples.end())
            curve.Samples.resize(1);
    }
    return animation;
}

} // namespace bake
