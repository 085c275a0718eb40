#pragma once

#include <cstdint>

namespace engine {

/// The game's clocks. They count frames, not the wall clock, from the start of the runtime.
class Time {
public:
    static constexpr float FrameLength = 1.0f / 60;
    static constexpr float PhysicsStep = 0.02f;

    /// Scaled seconds of this frame; inside a physics step, the step.
    static float Delta();
    static float UnscaledDelta();
    static float Now();
    static float UnscaledNow();
    /// The same clocks without the rounding of a float, for deadlines.
    static double PreciseNow();
    static double PreciseUnscaledNow();
    static uint64_t FrameCount();

    static float Scale();
    /// Takes effect from the next frame.
    static void SetScale(float scale);

private:
    friend class Runtime;

    static void BeginFrame();
    /// False when no further step falls into this frame.
    static bool BeginPhysicsStep();
};

} // namespace engine
