/*
 * Runs one short scale tween on a node unless it has a tween already.
 */
#include "toolkit/effects/pulse.h"

namespace toolkit {

void Pulse(AnyNode thing, float factor)
{
    constexpr float swellSeconds = 0.5f;
    // The second loop plays backwards: with factor 1.5, a scale of 2 grows to 3 and returns to 2.
    if (!IsTweening(thing))
        TweenScale(thing, thing->LocalScale() * factor, swellSeconds).SetLoops(2, Loop::Yoyo);
}

void Punch(AnyNode thing, float amount)
{
    constexpr float punchSeconds = 0.4f;
    if (!IsTweening(thing))
        PunchScale(thing, Vec3(amount), punchSeconds, {.Vibrato = 4});
}

} // namespace toolkit
