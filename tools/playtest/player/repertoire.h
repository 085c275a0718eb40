#pragma once

#include "engine/core/random.h"
#include "playtest/player/attention.h"
#include "playtest/player/hands.h"

namespace playtest {

/// The gestures with which every game is played. None is written for a particular game: a player copies the hint finger
/// where there is one, and otherwise tries what a child would, until something works. Points are of the world.
class Repertoire {
public:
    Repertoire(Hands& hands, RandomSource& random) : _hands(hands), _random(random) {}

    /// Does as the finger showed. When it shows the same again, the plain reading has failed, and others are tried.
    void Imitate(const Hint& hint);
    /// One gesture, on whatever is in view.
    void TrySomething();

    /// A thing, a picture or an empty spot.
    Vec2 AnyPoint();
    /// False, and nothing done, over a button that is meant for grown-ups.
    bool Press(Vec2 point, Digit digit = Digit::First);

private:
    void Tap(Vec2 point);
    /// At an even speed, resting at the corners for whatever follows more slowly. `beforeLift` runs with the finger
    /// still down at the end.
    void Trace(const Route& route, float speed, const std::function<void()>& beforeLift = {});
    /// To and fro with many lifts, which fills the gaps that earlier tries have left.
    void TraceInPieces(const Route& route);
    /// A thing that can be touched within reach of the point, if one is: the nearest, or on a later turn the next.
    std::optional<Thing> ThingNear(Vec2 point, int turn = 0, float reach = 6);
    /// A thing that can be touched close beside the line, if there is one.
    std::optional<Thing> ThingBeside(const Route& line);
    /// Takes hold of the thing and carries it to the dot of the line nearest the point (or the thing), then along the
    /// line the way it runs, or by chance the other way; a line whose ends meet is gone round to where it was joined.
    void CarryAlong(const Thing& thing, const Route& line, std::optional<Vec2> joinAt = std::nullopt);
    /// So that the thing's pivot lands on the point, as it moves with the finger. `asShown` where the finger showed it
    /// taken there: then a thing whose picture covers most of the picture drawn there, a place of about its size, and
    /// still goes back fails the play, for a drop is judged by what the child sees.
    void Carry(const Thing& thing, Vec2 to, bool asShown = false);
    void Scrub(const Thing& thing);
    /// Holds on and wanders over the whole view.
    void Sweep(Vec2 from);
    /// Holds on and stays just ahead of the thing for as long as it comes along, turning where it stops. False when
    /// it never came along.
    bool Lead(const Thing& thing, Vec2 heading);
    /// A character that stands on the thing, the nearest to its middle: what a child would take hold of when the
    /// ground under it does not move.
    std::optional<Thing> CharacterOn(const Thing& ground) const;
    /// With the finger down at the end of a pull: shifts it until the preview is bright.
    void Aim(Vec2 origin, Vec2 pull);

    void ImitateStroke(const Hint& hint, int tries);
    void FollowPath(const Hint& hint, int tries);
    void ImitatePointing(const Hint& hint, int tries);
    /// Anything but a tap.
    void TryOn(const Thing& thing, int turn);

    void SlideTo(Vec2 point, float speed);
    void LetGo();

    /// Each has its turn before any has another.
    std::optional<Thing> NextTouchable();
    Vec2 AnyPointOn(const Thing& thing);
    Vec2 AnyPointIn(const Rect& area);
    /// Away from the thing carried, if given; often where its outline waits.
    Vec2 AnyDestination(const Thing* carried = nullptr);
    /// A picture of the carried thing's size and shape that answers no touch: what marks the place it goes to.
    std::optional<Thing> OutlineOf(const Thing& carried);
    Vec2 AnyDirection() { return Rotated({1, 0}, _random.Range(0.0f, 360.0f)); }
    bool Chance(float probability) { return _random.Value() < probability; }

    template <class T>
    T OneOf(const std::vector<T>& choices)
    {
        return choices[_random.Range(0, static_cast<int>(choices.size()))];
    }

    Hands& _hands;
    RandomSource& _random;
    Vec2 _fingertip{};
    std::vector<Thing> _touched;
    int _roundsOfThings = 0;
    std::vector<Hint> _hintsFollowed;
};

} // namespace playtest
