#include "engine/platform/frame_pacer.h"

#include "engine/core/time.h"

#include <algorithm>

namespace engine {

int FramePacer::TakeDueFrames(double now)
{
    constexpr double LongestLag = 5;
    // A display that runs at our own rate wavers around the deadline, which must not double or skip frames.
    constexpr double Slack = 0.5;

    const double lag = (now - _next) / Time::FrameLength;
    if (lag < 0)
        return 0;
    if (lag > LongestLag) {
        _next = now + Time::FrameLength;
        return 1;
    }

    const int frames = 1 + static_cast<int>(std::max(lag - Slack, 0.0));
    _next += frames * static_cast<double>(Time::FrameLength);
    return frames;
}

} // namespace engine
