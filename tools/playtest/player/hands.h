#pragma once

#include "engine/scene/scene.h"

namespace playtest {

using namespace engine;

/// The finger that plays, and one more.
enum class Digit { First, Second };

/// Touches the screen by the same path as the window, and lets the game's time pass meanwhile.
/// Points are pixels of the game's screen. Call it from outside the frame.
class Hands {
public:
    /// `runFrame` runs one frame, and whatever is to watch it.
    explicit Hands(Action runFrame = Runtime::Step) : _runFrame(std::move(runFrame)) {}

    // These three take no time, and show in the next frame. Only a finger that is down moves or lifts.
    void Press(Vec2 point, Digit digit = Digit::First);
    void MoveTo(Vec2 point, Digit digit = Digit::First);
    void Lift(Digit digit = Digit::First);
    bool IsDown(Digit digit = Digit::First) const { return _points[static_cast<size_t>(digit)].has_value(); }

    void Tap(Vec2 point, Digit digit = Digit::First);
    /// Taps a button or another part of the UI. Throws unless it is in view and would answer.
    void TapOn(AnyNode node, Digit digit = Digit::First);
    /// Moves the first finger, which is down, in a straight line.
    void SlideTo(Vec2 point, float seconds);
    /// Lifts in full motion, unless it is to rest at the end first.
    void Drag(Vec2 from, Vec2 to, float seconds, float restSeconds = 0);

    // These count frames, so they also end while the game is paused.
    void WaitFrames(int frames = 1);
    void Wait(float seconds) { WaitFrames(FramesIn(seconds)); }
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float maxSeconds);

    static int FramesIn(float seconds) { return RoundToInt(seconds / Time::FrameLength); }

private:
    Action _runFrame;
    std::array<std::optional<Vec2>, 2> _points;
};

} // namespace playtest
