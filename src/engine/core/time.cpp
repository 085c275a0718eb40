/*
 * Derives all clocks from counters in one shared state. BeginFrame advances them, then
 * BeginPhysicsStep is called until it returns false; that last call also switches the deltas back
 * from step to frame length.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct Clocks {
    uint64_t Frames = 0;
    uint64_t PhysicsSteps = 0;
    // Frames weighted by the scale in force: at scale 0.5, two frames add 1.
    double ScaledFrames = 0;
    float Scale = 1;
    float Delta = Time::FrameLength;
    bool InPhysicsStep = false;
};

constexpr double FramesPerSecond = 60;
constexpr double PhysicsStepsPerSecond = 50;

} // namespace

float Time::Delta()
{
    const Clocks& clocks = State<Clocks>();
    return clocks.InPhysicsStep ? PhysicsStep : clocks.Delta;
}

float Time::UnscaledDelta()
{
    return State<Clocks>().InPhysicsStep ? PhysicsStep : FrameLength;
}

float Time::Now()
{
    return static_cast<float>(PreciseNow());
}

float Time::UnscaledNow()
{
    return static_cast<float>(PreciseUnscaledNow());
}

double Time::PreciseNow()
{
    return State<Clocks>().ScaledFrames / FramesPerSecond;
}

double Time::PreciseUnscaledNow()
{
    return static_cast<double>(FrameCount()) / FramesPerSecond;
}

uint64_t Time::FrameCount()
{
    return State<Clocks>().Frames;
}

float Time::Scale()
{
    return State<Clocks>().Scale;
}

void Time::SetScale(float scale)
{
    // A negative scale becomes 0, so scaled time can stop but not run backwards.
    State<Clocks>().Scale = std::max(scale, 0.0f);
}

void Time::BeginFrame()
{
    Clocks& clocks = State<Clocks>();
    ++clocks.Frames;
    clocks.ScaledFrames += clocks.Scale;
    clocks.Delta = FrameLength * clocks.Scale;
}

bool Time::BeginPhysicsStep()
{
    Clocks& clocks = State<Clocks>();
    // Multiplying out avoids a rounded division. At scale 1, frame 1 compares 60 with 50 and takes
    // no step; frame 2 compares 60 with 100 and takes one, then 120 with 100 and stops.
    clocks.InPhysicsStep =
        static_cast<double>(clocks.PhysicsSteps + 1) * FramesPerSecond <= clocks.ScaledFrames * PhysicsStepsPerSecond;
    clocks.PhysicsSteps += clocks.InPhysicsStep ? 1 : 0;
    return clocks.InPhysicsStep;
}

} // namespace engine
