/*
 * Measures work by reading clocks and an allocation counter before and after it, and sums up
 * series of such figures for a report.
 */
#include "playtest/measuring.h"

#include "engine/core/runtime.h"
#include "engine/render/graphics.h"
#include "playtest/allocation_count.h"

#include <ctime>
#include <numeric>

namespace playtest {

using namespace engine;

namespace {

double MillisecondsOn(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The thread clock and the allocation count belong to the calling thread, so CostOf gives main
// thread figures only when it is called there.
Cost CostSoFar()
{
    return {MillisecondsOn(CLOCK_MONOTONIC), MillisecondsOn(CLOCK_THREAD_CPUTIME_ID),
            MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID), AllocationsOfThisThread()};
}

} // namespace

Cost CostOf(const std::function<void()>& work)
{
    const Cost before = CostSoFar();
    work();
    const Cost after = CostSoFar();
    return {after.WallMilliseconds - before.WallMilliseconds,
            after.MainThreadMilliseconds - before.MainThreadMilliseconds,
            after.ProcessMilliseconds - before.ProcessMilliseconds, after.Allocations - before.Allocations};
}

void DrawBenchWindow()
{
    Graphics::Draw(BenchWindow);
}

void RunDrawnFrame()
{
    Runtime::Step();
    DrawBenchWindow();
}

double Rounded(double value)
{
    constexpr double Thousandths = 1000;
    // For example, 1.23456 becomes 1234.56, then 1235, then 1.235.
    return std::round(value * Thousandths) / Thousandths;
}

double Samples::Mean() const
{
    return std::reduce(_values.begin(), _values.end()) / static_cast<double>(_values.size());
}

double Samples::Percentile(double percent)
{
    // Sorts the samples in place, so the order in which they were added is lost after the first
    // call.
    std::ranges::sort(_values);
    // The index is cut down to a whole number, with no blending of neighbours: of 10 samples, the
    // 99th percentile is at 9 * 99 / 100 = 8.91, so index 8, the second largest.
    return _values.at(static_cast<size_t>(static_cast<double>(_values.size() - 1) * percent / 100));
}

Json Samples::Summary()
{
    return Json::Object({{"mean", Rounded(Mean())},
                         {"median", Rounded(Percentile(50))},
                         {"p99", Rounded(Percentile(99))},
                         {"max", Rounded(Percentile(100))}});
}

} // namespace playtest
