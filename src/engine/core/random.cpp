/*
 * Turns a single 64-bit state into repeatable numbers: each draw advances it through Next, so the
 * order of calls decides what every caller gets.
 */
#include "engine/core/random.h"

#include "engine/core/runtime.h"

namespace engine {

uint64_t RandomSource::Next()
{
    // SplitMix64.
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomSource::Value()
{
    return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
}

int RandomSource::Range(int min, int max)
{
    const int64_t span = int64_t{max} - min;
    // Equal bounds return without a draw, which leaves the stream where it was and avoids a modulo
    // by zero.
    if (span == 0)
        return min;
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    // Bounds 5 and 2 give a span of -3 and offsets 0 to 2, so the result is 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomSource::Range(float min, float max)
{
    return Extrapolate(min, max, Value());
}

Vec2 RandomSource::PointInDisc()
{
    // The square root spreads points evenly over the area; a plain radius would crowd the centre.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

RandomSource& Random::Source()
{
    struct Seeded {
        RandomSource Source{Runtime::Options().Seed};
    };
    return State<Seeded>().Source;
}

} // namespace engine
