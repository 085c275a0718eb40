#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace engine {

/// A repeatable stream of random numbers, the same on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : _state(seed) {}

    uint64_t Next();
    /// From 0 to 1.
    float Value();
    /// From `min` up to but not including `max`; equal bounds give the bound.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 PointInDisc();

private:
    uint64_t _state;
};

/// The game's one random source, seeded by the runtime.
class Random {
public:
    static RandomSource& Source();

    static float Value() { return Source().Value(); }
    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static Vec2 PointInDisc() { return Source().PointInDisc(); }
    /// Uniform over the rectangle, x drawn before y.
    static Vec2 PointIn(const Rect& rect)
    {
        const float x = Range(rect.Min.x, rect.Max.x);
        return {x, Range(rect.Min.y, rect.Max.y)};
    }
};

} // namespace engine
