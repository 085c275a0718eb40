/*
 * Builds the ready-made tweens of a node's position, scale and angles. Each public function picks
 * a NodeProperty, the pair of functions that reads and writes one vector, and starts a tween whose
 * track turns eased progress into values of it. Straight moves, turns and jumps share one blend
 * from start to end, while paths and swings work out their own points. Tracks read the node's
 * value in `Begin`, not when they are built, so a tween starts from wherever the node is by then.
 */
#include "engine/tween/tweens.h"

#include "engine/core/random.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// One of a node's vectors.
struct NodeProperty {
    // Plain function pointers: the lambdas below capture nothing, so the properties can be
    // constants and are cheap to copy into each track.
    Vec3 (*Get)(const Node&);
    void (*Set)(Node&, Vec3);
};

constexpr NodeProperty WorldPositionProperty{[](const Node& node) { return node.Position(); },
                                             [](Node& node, Vec3 value) { node.SetPosition(value); }};
constexpr NodeProperty LocalPositionProperty{[](const Node& node) { return node.LocalPosition(); },
                                             [](Node& node, Vec3 value) { node.SetLocalPosition(value); }};
constexpr NodeProperty LocalScaleProperty{[](const Node& node) { return node.LocalScale(); },
                                          [](Node& node, Vec3 value) { node.SetLocalScale(value); }};
// Angles pass through a rotation on every write and may read back as different numbers for the
// same pose. Tracks therefore blend between their own stored ends rather than adding to what they
// read.
constexpr NodeProperty WorldAnglesProperty{[](const Node& node) { return ToEuler(node.Rotation()); },
                                           [](Node& node, Vec3 value) { node.SetRotation(FromEuler(value)); }};
constexpr NodeProperty LocalAnglesProperty{[](const Node& node) { return ToEuler(node.LocalRotation()); },
                                           [](Node& node, Vec3 value) { node.SetLocalRotation(FromEuler(value)); }};

using Axes = glm::bvec3;
constexpr Axes AllAxes{true, true, true};
constexpr Axes PlaneAxes{true, true, false};
constexpr Axes AxisX{true, false, false};
constexpr Axes AxisY{false, true, false};
constexpr Axes AxisZ{false, false, true};

class NodeTrack : public TweenTrack {
public:
    NodeTrack(Node* node, NodeProperty property) : _node(node), _property(property) {}

protected:
    Vec3 Read() const { return _property.Get(*_node); }
    void Write(Vec3 value) const { _property.Set(*_node, value); }

private:
    Node* _node;
    NodeProperty _property;
};

class StraightTrack : public NodeTrack {
public:
    StraightTrack(Node* node, NodeProperty property, Vec3 to, Axes axes)
        : NodeTrack(node, property), _to(to), _axes(axes)
    {
    }

    void Begin() override { _from = Read(); }

    void Apply(float progress, const TweenPass&) override
    {
        const Vec3 value = At(progress);
        // Axes outside the mask are written back as just read, so tweens of x and y can run on one
        // node at the same time without undoing each other.
        Write(_axes == AllAxes ? value : glm::mix(Read(), value, _axes));
    }

    void CarryOn() override
    {
        // The step comes from the stored ends, so each lap covers the same distance: a move from 0
        // to 2 goes on from 2 to 4. Calling `Begin` alone would leave `_to` in place and the
        // second lap without any way to go.
        const Vec3 step = _to - _from;
        _from = Read();
        _to = _from + step;
    }

protected:
    virtual Vec3 At(float progress) const { return BlendExactly(_from, _to, progress); }

    Vec3 _from{};
    Vec3 _to;

private:
    Axes _axes;
};

class TurnTrack final : public StraightTrack {
public:
    TurnTrack(Node* node, NodeProperty property, Vec3 to, Axes axes, Turn turn)
        : StraightTrack(node, property, to, axes), _turn(turn)
    {
    }

    void Begin() override
    {
        StraightTrack::Begin();
        // The target was given as an amount, which becomes an end value only now that the start is
        // known: by 90 from 30 ends at 120. `CarryOn` doesn't come through here, so the start is
        // not added again in later laps.
        if (_turn == Turn::By)
            _to += _from;
        if (_turn != Turn::Shortest)
            return;
        // The start is moved, not the end, so the tween still finishes on the very angles asked
        // for. From 350 to 10 the short way is 20, so the start becomes -10 and the blend runs up
        // through 0.
        for (int axis = 0; axis < 3; ++axis)
            _from[axis] = _to[axis] - DeltaAngle(_from[axis], _to[axis]);
    }

private:
    Turn _turn;
};

class JumpTrack final : public StraightTrack {
public:
    JumpTrack(Node* node, NodeProperty property, Vec3 to, JumpOptions options)
        : StraightTrack(node, property, to, AllAxes), _options(options)
    {
    }

private:
    Vec3 At(float progress) const override
    {
        // Progress is cut into equal hops, at least one. With a count of 2, progress 0.25 gives
        // 0.5 hops, the top of the first arc, where 4 * 0.5 * 0.5 = 1 times the power is added to
        // y. At progress 1 the fraction is 0, so the node lands on its target. The clamp keeps an
        // overshooting ease from beginning another hop.
        const float hops = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(std::max(1, _options.Count));
        const float hop = hops - std::floor(hops);
        return StraightTrack::At(progress) + Vec3(0, _options.Power * 4 * hop * (1 - hop), 0);
    }

    JumpOptions _options;
};

class PathTrack final : public NodeTrack {
public:
    PathTrack(Node* node, NodeProperty property, std::vector<Vec3> waypoints, PathShape shape)
        : NodeTrack(node, property), _waypoints(std::move(waypoints)), _shape(shape)
    {
    }

    // The state exists only once the tween has started, so it is set afterwards. The state owns
    // this track and doesn't move in memory, so the pointer holds as long as the track does.
    void Attach(const TweenState& state) { _state = &state; }

    void Begin() override
    {
        // The node's own place becomes way-point 0, which shifts the given points up by one.
        _waypoints.insert(_waypoints.begin(), Read());
        _path = MeasuredPath(_waypoints, _shape);
    }

    void Apply(float progress, const TweenPass& pass) override
    {
        Write(_path.PointAt(progress) + _shift);
        const int reached = _path.WaypointAt(progress);
        // When progress goes back, as in a yoyo, the mark drops with it, and those way-points are
        // reported again on the next way forward.
        _reached = std::min(_reached, reached);
        while (_reached < reached && !pass.IsInterrupted()) {
            // One step may pass several way-points, and each is reported in order. The mark moves
            // on before the call, so a callback that completes the tween doesn't get the same
            // index twice.
            const int index = ++_reached;
            if (_state->OnWaypoint)
                pass.Notify([this, index] { _state->OnWaypoint(index); });
        }
    }

    void Rewind(const TweenPass&) override { _reached = NoWaypoint; }

    void CarryOn() override
    {
        // The path itself stays as measured and is only displaced. If it leads from 0 to 5, the
        // second lap is shifted by 5 and the third by 10.
        _shift = Read() - _waypoints.front();
        _reached = NoWaypoint;
    }

private:
    static constexpr int NoWaypoint = -1;

    std::vector<Vec3> _waypoints;
    PathShape _shape;
    MeasuredPath _path;
    Vec3 _shift{};
    int _reached = NoWaypoint;
    const TweenState* _state = nullptr;
};

/// One swing of a punch or shake: where it gets to, and how long it takes compared with the others.
struct Swing {
    Vec3 Offset{};
    float Weight = 1;
};

class SwingTrack final : public NodeTrack {
public:
    SwingTrack(Node* node, NodeProperty property, std::vector<Swing> swings)
        : NodeTrack(node, property), _swings(std::move(swings))
    {
        // The last swing leads back to rest, whatever offset it was given. The list must not be
        // empty, which `DyingSwings` ensures.
        _swings.back().Offset = {};
        for (const Swing& swing : _swings)
            _totalWeight += swing.Weight;
    }

    void Begin() override { _rest = Read(); }
    // From progress 1 on, the rest value itself is written, free of rounding.
    void Apply(float progress, const TweenPass&) override { Write(progress < 1 ? _rest + OffsetAt(progress) : _rest); }

private:
    Vec3 OffsetAt(float progress) const
    {
        // Progress is measured out in weights. With weights 1 and 2, progress 0.5 gives 1.5: the
        // first swing uses up 1, and the second is 0.5 / 2 = a quarter through, coming from the
        // first one's offset.
        float left = progress * _totalWeight;
        Vec3 from{};
        for (const Swing& swing : _swings) {
            if (left < swing.Weight)
                return BlendExactly(from, swing.Offset, Eased(Ease::OutQuad, left / swing.Weight));
            left -= swing.Weight;
            from = swing.Offset;
        }
        // Reached only if rounding leaves a remainder after the last swing; the offset is then
        // that swing's, zero.
        return from;
    }

    std::vector<Swing> _swings;
    float _totalWeight = 0;
    Vec3 _rest{};
};

/// Swings that grow weaker and slower, all in the direction (1, 1, 1).
std::vector<Swing> DyingSwings(int vibrato, float seconds)
{
    // Vibrato counts swings per second. 10 over 0.5 s gives 5 swings with strengths 1, 0.8, 0.6,
    // 0.4 and 0.2 and weights 1 to 5, so the last takes a third of the time. Two is the least: one
    // swing out and one back.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<Swing> swings(count);
    for (int i = 0; i < count; ++i)
        swings[i] = {Vec3(1 - static_cast<float>(i) / static_cast<float>(count)), static_cast<float>(i + 1)};
    return swings;
}

template <class Track, class... Arguments>
Tween StartNodeTween(Node* node, float seconds, NodeProperty property, Arguments... arguments)
{
    // The node is also the tween's owner. Tweens whose owner is dead are no longer advanced, which
    // is what lets the track keep a bare pointer to it.
    return TweenSystem::Get().Start(node, seconds, std::make_unique<Track>(node, property, std::move(arguments)...));
}

Tween StartStraight(Node* node, NodeProperty property, Vec3 to, Axes axes, float seconds)
{
    return StartNodeTween<StraightTrack>(node, seconds, property, to, axes);
}

Tween StartPath(Node* node, NodeProperty property, std::vector<Vec3> waypoints, float seconds, PathShape shape)
{
    const Tween tween = StartNodeTween<PathTrack>(node, seconds, property, std::move(waypoints), shape);
    // Nothing is found if the owner is already dead; the track then never runs and needs no state.
    if (TweenState* state = TweenSystem::Get().Find(tween))
        static_cast<PathTrack&>(*state->Track).Attach(*state);
    return tween;
}

Tween StartPunch(Node* node, NodeProperty property, Vec3 punch, float seconds, PunchOptions options)
{
    std::vector<Swing> swings = DyingSwings(options.Vibrato, seconds);
    const Vec3 rebound = -punch * std::clamp(options.Elasticity, 0.0f, 1.0f);
    // Even swings go along the punch, odd ones against it. A punch of 2 with elasticity 0.5 and 5
    // swings reaches 2, -0.8, 1.2 and -0.4, then rest. At elasticity 0 the odd swings only return
    // to rest.
    for (std::size_t i = 0; i < swings.size(); ++i)
        swings[i].Offset *= i % 2 == 0 ? punch : rebound;
    // Each swing has its own easing, so the whole runs linearly; another ease would squeeze some
    // swings and stretch others.
    return StartNodeTween<SwingTrack>(node, seconds, property, std::move(swings)).SetEase(Ease::Linear);
}

Tween StartShake(Node* node, NodeProperty property, Vec3 strength, float seconds, ShakeOptions options)
{
    std::vector<Swing> swings = DyingSwings(options.Vibrato, seconds);
    float heading = Random::Range(0.0f, 360.0f);
    for (Swing& swing : swings) {
        // Without fading, the swings keep their number but get full strength and equal length.
        if (!options.FadeOut)
            swing = {.Offset = Vec3(1)};
        // Half a turn sends each swing roughly back against the one before; the random part keeps
        // them off a single line.
        heading += 180 + Random::Range(-options.Randomness, options.Randomness);
        const float across = std::cos(Radians(heading));
        const float along = std::sin(Radians(heading));
        // z swings too, or a shake about the z axis alone would show nothing.
        swing.Offset *= strength * Vec3(across, along, across);
    }
    return StartNodeTween<SwingTrack>(node, seconds, property, std::move(swings)).SetEase(Ease::Linear);
}

} // namespace

Tween TweenMove(AnyNode node, Vec3 to, float seconds)
{
    return StartStraight(node, WorldPositionProperty, to, AllAxes, seconds);
}

Tween TweenMove(AnyNode node, Vec2 to, float seconds)
{
    // The 0 only fills the vector: the mask leaves z out, so the node keeps its depth.
    return StartStraight(node, WorldPositionProperty, Vec3(to, 0), PlaneAxes, seconds);
}

Tween TweenMoveX(AnyNode node, float to, float seconds)
{
    return StartStraight(node, WorldPositionProperty, Vec3(to), AxisX, seconds);
}

Tween TweenMoveY(AnyNode node, float to, float seconds)
{
    return StartStraight(node, WorldPositionProperty, Vec3(to), AxisY, seconds);
}

Tween TweenMoveZ(AnyNode node, float to, float seconds)
{
    return StartStraight(node, WorldPositionProperty, Vec3(to), AxisZ, seconds);
}

Tween TweenLocalMove(AnyNode node, Vec3 to, float seconds)
{
    return StartStraight(node, LocalPositionProperty, to, AllAxes, seconds);
}

Tween TweenLocalMove(AnyNode node, Vec2 to, float seconds)
{
    return StartStraight(node, LocalPositionProperty, Vec3(to, 0), PlaneAxes, seconds);
}

Tween TweenLocalMoveX(AnyNode node, float to, float seconds)
{
    return StartStraight(node, LocalPositionProperty, Vec3(to), AxisX, seconds);
}

Tween TweenLocalMoveY(AnyNode node, float to, float seconds)
{
    return StartStraight(node, LocalPositionProperty, Vec3(to), AxisY, seconds);
}

Tween TweenScale(AnyNode node, Vec3 to, float seconds)
{
    return StartStraight(node, LocalScaleProperty, to, AllAxes, seconds);
}

Tween TweenScale(AnyNode node, Vec2 to, float seconds)
{
    // Here too z is masked; writing the 0 would flatten the node.
    return StartStraight(node, LocalScaleProperty, Vec3(to, 0), PlaneAxes, seconds);
}

Tween TweenScale(AnyNode node, float to, float seconds)
{
    return TweenScale(node, Vec3(to), seconds);
}

Tween TweenScaleX(AnyNode node, float to, float seconds)
{
    return StartStraight(node, LocalScaleProperty, Vec3(to), AxisX, seconds);
}

Tween TweenScaleY(AnyNode node, float to, float seconds)
{
    return StartStraight(node, LocalScaleProperty, Vec3(to), AxisY, seconds);
}

Tween TweenJump(AnyNode node, Vec3 to, float seconds, JumpOptions options)
{
    // Linear keeps all hops equally long. It is set before the handle is returned, so a caller's
    // own ease replaces it.
    return StartNodeTween<JumpTrack>(node, seconds, WorldPositionProperty, to, options).SetEase(Ease::Linear);
}

Tween TweenLocalJump(AnyNode node, Vec3 to, float seconds, JumpOptions options)
{
    return StartNodeTween<JumpTrack>(node, seconds, LocalPositionProperty, to, options).SetEase(Ease::Linear);
}

Tween TweenPath(AnyNode node, std::vector<Vec3> waypoints, float seconds, PathShape shape)
{
    return StartPath(node, WorldPositionProperty, std::move(waypoints), seconds, shape);
}

Tween TweenLocalPath(AnyNode node, std::vector<Vec3> waypoints, float seconds, PathShape shape)
{
    return StartPath(node, LocalPositionProperty, std::move(waypoints), seconds, shape);
}

Tween TweenRotate(AnyNode node, Vec3 to, float seconds, Turn turn)
{
    return StartNodeTween<TurnTrack>(node, seconds, WorldAnglesProperty, to, AllAxes, turn);
}

Tween TweenRotate(AnyNode node, float to, float seconds, Turn turn)
{
    // Only z is turned, and the other two angles are read from the node again at each step.
    return StartNodeTween<TurnTrack>(node, seconds, WorldAnglesProperty, Vec3(0, 0, to), AxisZ, turn);
}

Tween TweenLocalRotate(AnyNode node, Vec3 to, float seconds, Turn turn)
{
    return StartNodeTween<TurnTrack>(node, seconds, LocalAnglesProperty, to, AllAxes, turn);
}

Tween TweenLocalRotate(AnyNode node, float to, float seconds, Turn turn)
{
    return StartNodeTween<TurnTrack>(node, seconds, LocalAnglesProperty, Vec3(0, 0, to), AxisZ, turn);
}

Tween PunchPosition(AnyNode node, Vec3 punch, float seconds, PunchOptions options)
{
    return StartPunch(node, LocalPositionProperty, punch, seconds, options);
}

Tween PunchRotation(AnyNode node, Vec3 punch, float seconds, PunchOptions options)
{
    return StartPunch(node, LocalAnglesProperty, punch, seconds, options);
}

Tween PunchScale(AnyNode node, Vec3 punch, float seconds, PunchOptions options)
{
    return StartPunch(node, LocalScaleProperty, punch, seconds, options);
}

Tween ShakePosition(AnyNode node, Vec3 strength, float seconds, ShakeOptions options)
{
    return StartShake(node, LocalPositionProperty, strength, seconds, options);
}

Tween ShakeRotation(AnyNode node, Vec3 strength, float seconds, ShakeOptions options)
{
    return StartShake(node, LocalAnglesProperty, strength, seconds, options);
}

Tween ShakeScale(AnyNode node, Vec3 strength, float seconds, ShakeOptions options)
{
    return StartShake(node, LocalScaleProperty, strength, seconds, options);
}

} // namespace engine
