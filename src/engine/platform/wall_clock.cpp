/*
 * Reads UTC from the system clock or, once an origin is set, from that origin plus the time
 * played; local time and Unix milliseconds derive from that reading.
 */
#include "engine/platform/wall_clock.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"

#include <chrono>

namespace engine {
namespace {

struct SimulatedWallClock {
    /// What the clock would have read when the runtime started.
    std::optional<DateTime> Origin;
};

TimeSpan TimePlayed()
{
    return TimeSpan::FromSeconds(Time::PreciseUnscaledNow());
}

} // namespace

DateTime WallClock::Now()
{
    return UtcNow().ToLocal();
}

DateTime WallClock::UtcNow()
{
    if (const std::optional<DateTime>& origin = State<SimulatedWallClock>().Origin)
        return *origin + TimePlayed();
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const Ticks sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixMilliseconds(0) + TimeSpan{sinceEpoch.count()};
}

std::int64_t WallClock::UnixMilliseconds()
{
    return UtcNow().UnixMilliseconds();
}

void WallClock::Simulate(DateTime start)
{
    // Time already played is taken off because UtcNow() adds it back: a start of 12:00 after 90
    // seconds of play stores 11:58:30.
    State<SimulatedWallClock>().Origin = start.ToUtc() - TimePlayed();
}

} // namespace engine
