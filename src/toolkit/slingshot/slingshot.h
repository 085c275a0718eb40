#pragma once

#include "engine/animator/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "toolkit/slingshot/arc.h"

#include <optional>

// A slingshot that hangs from a holder: the child pulls what hangs on it sideways, the holder turns after the finger,
// and on letting go it swings back past its rest and the thing flies off in an arc, which a line previews while the
// child pulls. The monkey on its liana is thrown this way, and its scene tunes the holder and the pull. A launcher
// that bends instead (the panda's palm, the Christmas hand) is a `BendingLauncher` with a `BendPull`, below; both
// kinds fly by the same `SlingshotFlight`.
namespace toolkit {

using namespace engine;

/// The arc of a throw under gravity towards a landing line through two points. Positions are in the world; the line
/// and the arc are worked out relative to the launch point.
class SlingshotFlight {
public:
    /// Sets the landing line and the launch point. Throws for a line without a slope.
    void SetZone(Vec2 start, Vec2 end, Vec2 launch);
    /// Launches against the pull: a tension of `tension` (from the launch point towards the finger) throws the other
    /// way, at a speed of its length, capped at `maxTension`, times `speedPerTension`.
    void Pull(Vec2 tension, float maxTension, float speedPerTension);

    Vec2 Launch() const { return _launch; }
    /// From the launch point towards the middle of the landing line.
    Vec2 Direction() const { return _direction; }
    const toolkit::LandingLine& LandingLine() const { return _line; }
    const toolkit::Arc& Arc() const { return _arc; }
    float Speed() const { return _arc.Speed; }
    /// From +x, in radians.
    float Angle() const { return _arc.Angle; }
    /// Of the pull, from 0 to 1.
    float Tension() const { return _tension; }

    Vec2 PositionAt(float seconds) const { return _launch + _arc.PointAt(seconds); }
    /// The later moment at which the arc meets the landing line, if it does.
    std::optional<float> FinalTime() const;
    /// The earlier one, which may lie before the launch: an arc that meets the line at a moment after the launch both
    /// times has risen up through it.
    std::optional<float> EarlyTime() const;

private:
    Vec2 _launch{0};
    Vec2 _direction{0};
    toolkit::LandingLine _line;
    toolkit::Arc _arc;
    float _tension = 0;
};

/// A launcher that bends rather than turns (a palm, a hand) holds the thing back by more the further it is bent: the
/// bend, from 0 to 1, times `multiplier` and `perBend`, kept between `least` and `most`.
Vec2 BendOffset(float bend, float multiplier, Vec2 perBend, Vec2 least, Vec2 most);

/// A launcher that bends back under the finger and springs forward as it is let go: a palm, a hand. Its animator
/// holds the state `Incline` at the share of the bend, and has the triggers `Shot` and `Idle`.
class BendingLauncher : public Component {
public:
    /// How far it is bent, from 0 to 1.
    float Incline() const { return _incline; }
    void SetIncline(float incline);

protected:
    explicit BendingLauncher(float resetDuration) : _resetDuration(resetDuration) {}

    /// Springs forward, unbent.
    void Shoot() { Trigger(_throwTrigger); }
    /// Goes back to rest, unbent, and calls back once it is there.
    void Rest(Action onComplete);
    /// Unbent, it plays what the trigger starts.
    void Trigger(const std::string& trigger);
    Animator* Animation() const { return _animator; }
    const std::string& ThrowTrigger() const { return _throwTrigger; }

private:
    Animator* _animator = nullptr;
    std::string _inclineState = "Incline";
    std::string _throwTrigger = "Shot";
    std::string _resetTrigger = "Idle";
    float _resetDuration;
    float _incline = 0;

    FIELDS(Component, Required(_animator), _resetDuration)
};

/// The child's pull on a `BendingLauncher`, as a game's scene tunes it. A press near the thing to throw, or on the
/// launcher as it is drawn, takes hold; the launcher bends as far as the finger has gone past it to the side of the
/// pull; the bend holds the thing back (see `BendOffset`), and the pull against it gives the flight, whose arc is drawn
/// while the launcher is bent enough. The game says which flights are good, and how the thing flies when it is let go.
class BendPull {
public:
    enum class Aiming {
        /// Hardly bent, and the thing pulled as far as a touch reaches from where it hangs: the pull is off.
        CalledOff,
        /// Too little bent for an arc: none is drawn.
        Slack,
        /// The flight is worked out, for the game to judge and `Draw`.
        Bent,
    };

    /// Whether a press there would take hold: near the thing, or on any part of the launcher's picture, a hand's sleeve
    /// as its mitten.
    bool TakesHoldAt(Vec2 point, Vec2 thing, const Node* launcher) const;
    /// Takes hold if `TakesHoldAt` the point.
    bool Press(Vec2 point, Vec2 thing, const Node* launcher);
    void Drag(Vec2 point) { _touchX = point.x; }
    /// The pull is over, let go or called off: its arc goes.
    void Stop();
    bool IsPulling() const { return _isPulling; }

    /// The bend that the finger asks for: how far it has gone past `fromX` to the pull's `side` (1 to the right, -1 to
    /// the left), in shares of the longest pull.
    float BendFor(float fromX, float side) const;
    /// Where the thing is thrown from, and the landing line, as `SlingshotFlight::SetZone`.
    void SetZone(Vec2 start, Vec2 end, Vec2 launch) { _flight.SetZone(start, end, launch); }
    /// Works out the flight for the launcher bent by `bend` to `side`, which holds the thing at `hold`.
    Aiming Aim(float bend, float side, Vec2 hold);
    /// Aims, and answers the aim as every game with a pull does: a pull called off stops and `calledOff` runs (the
    /// game puts its launcher back and counts a wrong move); with a flight, `bent` judges and draws it.
    void Follow(float bend, float side, Vec2 hold, const std::function<void()>& calledOff,
                const std::function<void()>& bent);
    /// Draws the flight's arc up to `seconds`: bright when it is good, faint else.
    void Draw(float seconds, bool isGood);
    /// A release now throws: the launcher is bent enough, and an arc is drawn.
    bool CanThrow(float bend) const;
    /// Of the arc drawn last.
    bool IsGood() const { return _isGood; }
    const std::vector<Vec2>& Arc() const { return _trajectoryRenderer->Points; }
    const SlingshotFlight& Flight() const { return _flight; }

private:
    static constexpr float FaintAlpha = 0.3f;

    bool IsBent(float bend) const { return bend > _minDrawnIncline; }
    void ClearArc();

    float _maxTensionDistance = 3;
    float _throwDistanceMultiplier = 3;
    float _touchThreshold = 1;
    LineRenderer* _trajectoryRenderer = nullptr;
    float _trajectoryRenderStep = 0.1f;
    float _minDrawnIncline = 0.2f;
    float _minXOffset = 0.5f;
    float _maxXOffset = 2.5f;
    float _minYOffset = -1.6f;
    float _maxYOffset = -1;
    float _rotationMultiplier = 1.2f;
    float _currentXRotationOffset = 3;
    float _currentYRotationOffset = -3;

    SlingshotFlight _flight;
    float _touchX = 0;
    bool _isPulling = false;
    bool _isGood = false;

    // The game's own fields in the scene: it visits these among its own.
    RECORD_FIELDS(_maxTensionDistance, _throwDistanceMultiplier, _touchThreshold, Required(_trajectoryRenderer),
                  _trajectoryRenderStep, _minDrawnIncline, _minXOffset, _maxXOffset, _minYOffset, _maxYOffset,
                  _rotationMultiplier, _currentXRotationOffset, _currentYRotationOffset)
};

class SlingshotPull;

/// What a slingshot's thing hangs from: a liana, a branch, a ribbon. It turns about its node, at most `MaxRotation`
/// to either side; angles are signed degrees, positive to the pull's side.
class SlingshotHolder : public Component {
public:
    float MaxRotation() const { return _maxRotation; }
    /// Where the thing to throw hangs.
    Node* HoldPoint() const { return _holdPoint; }
    /// The holder's turn, from -180 to 180.
    float Rotation() const;
    /// Turns it at once, within the limits.
    void SetRotation(float degrees);
    /// Stops a swing where it stands, as the finger takes hold.
    void StartDrag();
    /// The swing as a thing lands on it, and back to rest.
    void OnLoaded();
    void ReturnToDefaultPosition(Action onComplete = {});
    /// Swings back past rest, the further the harder it was pulled, and calls back at the end of the swing. It always
    /// takes `ShotSeconds`, a release without a pull included.
    void Shot(Action onComplete = {});
    float ShotSeconds() const { return (_shotingRotation + _maxRotation) / _shotingSpeed; }
    /// The child's pull on it, while a game has one: where a press takes hold of what hangs on it.
    const SlingshotPull* Pull() const { return _pull; }

private:
    friend class SlingshotPull;

    Tween RotateTo(float degrees, float seconds, Ease ease, Action onComplete);

    float _maxRotation = 70;
    Node* _holdPoint = nullptr;
    float _onMonkeyJumpedRotation = 15;
    /// Degrees a second, back to rest.
    float _freeMovingSpeed = 6;
    /// Degrees a second of the swing past rest, at a full pull.
    float _shotingSpeed = 10;
    /// How far past rest a full pull swings.
    float _shotingRotation = 0;
    Tween _rotationTween;
    const SlingshotPull* _pull = nullptr;

    FIELDS(Component, _maxRotation, Required(_holdPoint), _onMonkeyJumpedRotation, _freeMovingSpeed, _shotingSpeed,
           _shotingRotation)
};

/// How a slingshot game judges the child's finger. The game says when a thing hangs ready (`Load`); a press near it
/// then starts a pull, the holder turns after the finger, and only a pull that is going on is judged on release.
class SlingshotPull {
public:
    struct Settings {
        /// A press nearer than this to the hold point takes hold; a pull to the wrong side by as much cancels.
        float TouchThreshold = 1;
        float MaxTension = 3;
        float SpeedPerTension = 3;
        /// The turns within which the pull is good, exclusive.
        float MinValidRotation = 0;
        float MaxValidRotation = 0;
        Vec2 MinOffset{0.5f, -1.6f};
        Vec2 MaxOffset{2.5f, -1};
        /// Of the tension, per unit of the turn's share of the holder's limit.
        Vec2 OffsetPerTurn{3, -3};
        float TurnMultiplier = 1.2f;
    };

    enum class Release {
        /// No pull was going on: nothing happens.
        Ignored,
        /// Turned past the holder's rest to the other side: the thing stays.
        WrongSide,
        Good,
        Bad,
    };

    SlingshotPull(SlingshotHolder* holder, Settings settings);
    ~SlingshotPull();
    SlingshotPull(const SlingshotPull&) = delete;
    SlingshotPull& operator=(const SlingshotPull&) = delete;

    /// A thing hangs on the holder, ready to be thrown, from this launch point towards the landing line. A press on
    /// its picture as it is drawn takes hold too: its head, a raised hand, a foot.
    void Load(Vec2 launch, Vec2 lineStart, Vec2 lineEnd, Node* thing = nullptr);
    /// It has been thrown, or taken away: nothing can be pulled until the next `Load`.
    void Unload();
    bool IsLoaded() const { return _isLoaded; }
    bool IsPulling() const { return _isPulling; }

    /// Whether a press there would take hold of what hangs ready: on its picture, or near the hold point. False while
    /// nothing hangs ready.
    bool TakesHoldAt(Vec2 point) const;
    /// Takes hold, if a pull is not going on already and `TakesHoldAt` the point.
    bool Press(Vec2 point);
    /// Turns the holder after the finger, so that the hold point moves as the finger has moved since it took hold.
    /// False when the pull went the wrong way and was called off.
    bool Drag(Vec2 point);
    /// Ends the pull. A good or bad release leaves the slingshot unloaded, to throw.
    Release Lift();

    /// Whether the pull at this turn reaches the landing line within the good window.
    bool IsValid() const { return _isValid; }
    /// The arc to draw: up to the landing line for a good pull, else this long.
    std::vector<Vec2> Preview(float step, float otherwiseSeconds) const;
    /// The same into a list that is kept from frame to frame, so that a pull allocates nothing.
    void Preview(float step, float otherwiseSeconds, std::vector<Vec2>& points) const;
    /// Where a throw comes down at the landing line's height `landingY`: the arc after the last good pull's flight
    /// time, its x kept between `minX` and `maxX`.
    Vec2 LandingPoint(float landingY, float minX, float maxX) const;
    const SlingshotFlight& Flight() const { return _flight; }

private:
    void Cancel();

    SlingshotHolder* _holder;
    /// The same, to let go of it only while it lives.
    Ref<SlingshotHolder> _heldOn;
    Settings _settings;
    SlingshotFlight _flight;
    Vec2 _lineStart{0};
    Vec2 _lineEnd{0};
    bool _isLoaded = false;
    Ref<Node> _thing;
    bool _isPulling = false;
    /// From the finger to the hold point, as it took hold.
    Vec2 _grip{0};
    bool _isValid = false;
    /// Of the last good pull.
    float _jumpTime = 0;
};

} // namespace toolkit
