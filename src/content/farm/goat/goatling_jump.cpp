/*
 * Builds a kid's hop, or a hop there and back, as a single step. GoatlingJump puts off the work
 * until the step runs, then AddJump appends a jump and a wait for each hop.
 */
#include "content/farm/goat/goatling_jump.h"

#include "content/cast/goat.h"
#include "scenario/steps/flow_steps.h"
#include "scenario/steps/skeleton_jump_scenario.h"

namespace content::goat {

using namespace scenario;

namespace {

constexpr float PrepareShare = 0.2f;
constexpr float LandingShare = 0.25f;
constexpr float Curvature = 0.1f;

// The height adds half the rise to a tenth of the width: from {0, 0} to {10, 4} it is 2 + 1 = 3.
void AddJump(SequenceScenarioData& jumps, SkeletonRenderer* kid, Vec3 from, Vec3 to, float seconds)
{
    const float touchDown = seconds * (1 - LandingShare);
    // For 1 second touchDown is 0.75, so a jump animation of 1.2 seconds gives a wait of 0.45
    // instead of 0.25 and is not cut short.
    const float rest = std::max(seconds - touchDown, kid->DurationOf(Name(AnimationGoatling::Jump)) - touchDown);
    jumps
        .Append(Make<SkeletonJumpScenario>(SkeletonJumpScenarioData{
            .SkeletonAnimation = kid,
            .TargetTransform = kid,
            .JumpTargetPosition = to,
            .Duration = seconds,
            .PrepareDuration = seconds * PrepareShare,
            .LandingDuration = seconds * LandingShare,
            // At its own pace all the way.
            .NormalFlyDuration = touchDown,
            // As high above the higher end as a tenth of the width.
            .JumpPower = std::abs(to.y - from.y) / 2 + std::abs(to.x - from.x) * Curvature,
            .JumpAnimationName = AnimationGoatling::Jump,
        }))
        .Append(Make<WaitScenario>(WaitScenarioData{.WaitTime = rest}));
}

} // namespace

IGameScenario* GoatlingJump(SkeletonRenderer* kid, Vec3 to, float seconds, bool andBack)
{
    return Make<CustomScenario>(CustomScenarioData{[kid, to, seconds, andBack](const Action& next) {
        // Read before the first hop moves the kid, as the way back needs it.
        const Vec3 home = kid->GetNode()->Position();
        SequenceScenarioData jumps;
        AddJump(jumps, kid, home, to, seconds);
        if (andBack)
            AddJump(jumps, kid, to, home, seconds);
        Make<SequenceScenario>(std::move(jumps))->StartScenario(next);
    }});
}

} // namespace content::goat
