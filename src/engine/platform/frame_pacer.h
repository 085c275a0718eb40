#pragma once

namespace engine {

/// Says how many frames of logic are due, so that they come 60 to the second on any display. Times are in seconds.
class FramePacer {
public:
    /// A slow picture is made up for with a few extra frames; a stall is dropped.
    int TakeDueFrames(double now);
    double NextFrameTime() const { return _next; }

private:
    double _next = 0;
};

} // namespace engine
