/*
 * Maps a share of time to a share of the way. Ten ease-in curves are enough, since Eased mirrors
 * them into the out and in-out forms. It picks curve and form by arithmetic on the enum value, so
 * both lists must keep the same order.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

float SineIn(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

template <int Exponent>
float PowerIn(float t)
{
    float result = t;
    for (int i = 1; i < Exponent; ++i)
        result *= t;
    return result;
}

float ExpoIn(float t)
{
    // Gives about 0.001 at 0; the exact ends come from Eased.
    return std::exp2(10 * (t - 1));
}

float CircIn(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

float ElasticIn(float t)
{
    constexpr float period = 0.3f;
    return ExpoIn(t) * std::cos((t - 1) * 2 * Pi / period);
}

float BackIn(float t)
{
    constexpr float tenPercentOvershoot = 1.70158f;
    return t * t * ((tenPercentOvershoot + 1) * t - tenPercentOvershoot);
}

// A ball dropped at t = 1 and seen backwards: four parabolas, each half as wide as the one before.
float BounceIn(float t)
{
    constexpr float wholeFall = 2.75f;
    const float x = (1 - t) * wholeFall;
    float apex = 0;
    float halfWidth = 1;
    // The width limit stops at the fourth parabola, which ends at 2.625 + 0.125 = 2.75.
    while (x > apex + halfWidth && halfWidth > 0.125f) {
        apex += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - (x - apex) * (x - apex);
}

// In the order of `Ease`, where each family has its in, out and in-out form.
constexpr std::array EaseFamilies{SineIn, PowerIn<2>, PowerIn<3>, PowerIn<4>, PowerIn<5>,
                                  ExpoIn, CircIn,     ElasticIn,  BackIn,     BounceIn};
constexpr int FormsPerFamily = 3;
// Catches a missing family, but not two that are swapped.
static_assert(static_cast<int>(Ease::InOutBounce) == EaseFamilies.size() * FormsPerFamily);

} // namespace

float Eased(Ease ease, float time)
{
    if (time <= 0)
        return 0;
    if (time >= 1)
        return 1;
    if (ease == Ease::Linear)
        return time;

    // InOutQuad is 6, so index 5 gives family 1, PowerIn<2>, and form 2, in-out.
    const int index = static_cast<int>(ease) - 1;
    const auto easeIn = EaseFamilies[index / FormsPerFamily];
    switch (index % FormsPerFamily) {
    case 0: return easeIn(time);
    case 1: return 1 - easeIn(1 - time);
    default: return time < 0.5f ? easeIn(2 * time) / 2 : 1 - easeIn(2 - 2 * time) / 2;
    }
}

} // namespace engine
