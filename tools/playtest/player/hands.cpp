/*
 * Plays touches into the input feed and runs frames so that the game can react to them. Press,
 * MoveTo and Lift only change the state of a digit; the longer gestures are built from them with
 * frames run in between, through the action given at construction.
 */
#include "playtest/player/hands.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace playtest {
namespace {

constexpr int TapFrames = 4;
/// A lift may wait a frame for the last move, and the game needs another to see it.
constexpr int LiftFrames = 3;

} // namespace

void Hands::Press(Vec2 point, Digit digit)
{
    // A digit still down is lifted first, so each press in the feed is matched by a lift.
    Lift(digit);
    _points[static_cast<size_t>(digit)] = point;
    InputFeed::Press(point, static_cast<InputFeed::Contact>(digit));
}

void Hands::MoveTo(Vec2 point, Digit digit)
{
    if (!IsDown(digit))
        return;
    _points[static_cast<size_t>(digit)] = point;
    InputFeed::Move(point, static_cast<InputFeed::Contact>(digit));
}

void Hands::Lift(Digit digit)
{
    // Emptying the slot and testing its old value in one step makes a second lift do nothing.
    if (std::exchange(_points[static_cast<size_t>(digit)], std::nullopt))
        InputFeed::Lift(static_cast<InputFeed::Contact>(digit));
}

void Hands::Tap(Vec2 point, Digit digit)
{
    Press(point, digit);
    WaitFrames(TapFrames);
    Lift(digit);
    WaitFrames(LiftFrames);
}

void Hands::TapOn(AnyNode node, Digit digit)
{
    const std::optional<Vec2> point = node.Get() ? Ui::PointToPress(node) : std::nullopt;
    if (!point)
        throw std::runtime_error(fmt::format("{} cannot be tapped", node.Get() ? node->Path() : "A missing object"));
    Tap(*point, digit);
}

void Hands::SlideTo(Vec2 point, float seconds)
{
    // If the first finger is not down, the moves do nothing but the time still passes.
    const Vec2 start = _points.front().value_or(point);
    const int frames = std::max(FramesIn(seconds), 1);
    // Counts from 1 so that the last step lands exactly on the target: four frames give a quarter,
    // half, three quarters and the end.
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
        WaitFrames();
    }
}

void Hands::Drag(Vec2 from, Vec2 to, float seconds, float restSeconds)
{
    Press(from);
    WaitFrames();
    SlideTo(to, seconds);
    Wait(restSeconds);
    Lift();
    WaitFrames(LiftFrames);
}

void Hands::WaitFrames(int frames)
{
    for (; frames > 0; --frames)
        _runFrame();
}

bool Hands::WaitUntil(const std::function<bool()>& condition, float maxSeconds)
{
    // The condition is tested before each frame and once more after the last, so zero seconds
    // still tests it once.
    for (int left = FramesIn(maxSeconds); !condition(); --left) {
        if (left == 0)
            return false;
        WaitFrames();
    }
    return true;
}

} // namespace playtest
