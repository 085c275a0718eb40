/*
 * Turns an animation's data into one formula per channel, over a time from 0 to 1. Animations
 * named by "like" are read first, since they may decide the length, and are laid down as the
 * lowest layers. Keys and curves are merged into a single layer on top, and waves, hops and spins
 * are added over that. Motion::Add joins the layers, with NaN letting a stepped channel show what
 * lies below. Speed and amount come last and so apply to the whole.
 */
#include "bake/rigs/rig_motions.h"

#include "engine/core/math.h"
#include "engine/skeleton/posing.h"
#include "engine/tween/ease.h"

#include <limits>

#include <fmt/core.h>

namespace bake {
namespace {

using engine::Data;

/// Empty for "step".
using KeyEase = std::optional<engine::Ease>;

// The ease belongs to the way from the key before to this one, so that of a key at 0 has no
// effect.
struct PoseKey {
    float Time = 0;
    SparsePose Pose;
    KeyEase Ease;
};

KeyEase ReadKeyEase(const Data* name, KeyEase fallback)
{
    using enum engine::Ease;
    static const std::map<std::string, KeyEase> eases{
        {"smooth", InOutSine}, {"in", InQuad},        {"out", OutQuad},        {"linear", Linear},
        {"back", OutBack},     {"bounce", OutBounce}, {"elastic", OutElastic}, {"step", std::nullopt},
    };
    if (!name)
        return fallback;
    const auto found = eases.find(name->AsText());
    if (found == eases.end())
        name->Fail(fmt::format("there is no ease '{}'", name->AsText()));
    return found->second;
}

std::span<const Data> EntriesOf(const Data* map)
{
    return map ? map->AsMap() : std::span<const Data>();
}

float SecondsOf(const Data& entry)
{
    return entry.MakeScalar(entry.Key()).AsFloat();
}

/// The time of a key or event, from 0 to 1.
float TimeOf(const Data& entry, const Motion& motion)
{
    // Half a second in an animation of 2 seconds gives 0.25. The motion's length must be settled
    // before this is called, and not yet changed by speed.
    const float seconds = SecondsOf(entry);
    if (seconds < 0 || seconds > motion.Seconds)
        entry.Fail(fmt::format("{} is outside the animation's {} seconds", seconds, motion.Seconds));
    return seconds / motion.Seconds;
}

float PositiveNumber(const Data& data)
{
    if (data.AsFloat() <= 0)
        data.Fail("must be more than 0");
    return data.AsFloat();
}

// Curves given as plain lists have no times and are passed over. The result is 0 if nothing is
// timed.
float LastKeySeconds(const Data& animation)
{
    float last = 0;
    for (const Data& key : EntriesOf(animation.Find("keys")))
        last = std::max(last, SecondsOf(key));
    for (const Data& curve : EntriesOf(animation.Find("curves"))) {
        for (const Data& key : EntriesOf(curve.IsMap() ? &curve : nullptr))
            last = std::max(last, SecondsOf(key));
    }
    return last;
}

void AppendKey(std::vector<PoseKey>& keys, PoseKey key, const Data& place)
{
    // FormulaThrough searches by time, which needs ascending keys; two at the same time are
    // refused as well.
    if (!keys.empty() && key.Time <= keys.back().Time)
        place.Fail("keys must be in order of time");
    keys.push_back(std::move(key));
}

// The value for a key that leaves the channel out: the held pose's if it has one, otherwise the
// one that changes nothing, which is NaN, 1 or 0 by the kind of channel.
float ValueWhenUnnamed(PartChannel target, const SparsePose& held)
{
    if (const auto found = held.find(target); found != held.end())
        return found->second;
    if (engine::IsStepped(target.Channel))
        return std::numeric_limits<float>::quiet_NaN();
    return engine::IsFactor(target.Channel) ? 1 : 0;
}

Motion::Formula FormulaThrough(const std::vector<PoseKey>& keys, PartChannel target, float unnamed)
{
    struct Point {
        float Time;
        float Value;
        KeyEase Ease;
    };
    std::vector<Point> points;
    for (const PoseKey& key : keys) {
        // A key that leaves the channel out still counts, and brings it back to its unnamed value
        // at that time.
        const auto named = key.Pose.find(target);
        points.push_back({key.Time, named == key.Pose.end() ? unnamed : named->second,
                          engine::IsStepped(target.Channel) ? std::nullopt : key.Ease});
    }
    return [points](float time) {
        // Finds the first key after the time, and with it the one before. This needs a key at 0,
        // which SetFormulas provides. With keys at 0 and 0.5, time 0.25 moves by the second key's
        // ease, and time 0.5 has already arrived there.
        const auto next = std::ranges::upper_bound(points, time, {}, &Point::Time);
        const Point& last = *(next - 1);
        if (next == points.end() || !next->Ease)
            return last.Value;
        const float share = engine::Eased(*next->Ease, engine::InverseLerp(last.Time, next->Time, time));
        return engine::Extrapolate(last.Value, next->Value, share);
    };
}

/// Gives each channel that the keys name its formula, after closing the timeline at both ends.
void SetFormulas(Motion& motion, std::vector<PoseKey> keys, const SparsePose& held, KeyEase closingEase)
{
    if (keys.empty() || keys.front().Time > 0)
        keys.insert(keys.begin(), PoseKey());
    // Going back to the first key's pose lets the animation loop without a jump. A key at exactly
    // 1 keeps its own pose instead.
    if (keys.back().Time < 1)
        keys.push_back({1, keys.front().Pose, closingEase});

    std::set<PartChannel> targets;
    for (const PoseKey& key : keys) {
        for (const auto& named : key.Pose)
            targets.insert(named.first);
    }
    // Assigns rather than adds: a keyed channel replaces its held constant, and a later curve
    // replaces an earlier one.
    for (const PartChannel target : targets)
        motion.Channels[target] = FormulaThrough(keys, target, ValueWhenUnnamed(target, held));
}

float WaveShape(float turn)
{
    return std::sin(2 * engine::Pi * turn);
}

float HopShape(float turn)
{
    return std::abs(std::sin(engine::Pi * turn));
}

float SpinShape(float turn)
{
    return turn;
}

} // namespace

void Motion::Add(PartChannel target, Formula formula)
{
    Formula& known = Channels[target];
    if (!known) {
        known = std::move(formula);
        return;
    }
    known = [under = known, over = std::move(formula), target](float time) {
        const float change = over(time);
        return std::isnan(change) ? under(time) : engine::AddToChannel(target.Channel, under(time), change);
    };
}

MotionReader::MotionReader(const RigSource& source, PoseReader& poses)
    : _poses(poses), _named(source, "animations", "animation")
{
}

Motion MotionReader::ReadNamed(const std::string& name, const Data& namedAt)
{
    return _named.Read(name, namedAt, [this](const Data& definition) {
        // A definition that is only a name or a list of names is read as a map with nothing but
        // "like".
        if (definition.IsMap())
            return Read(definition);
        Data spelledOut = definition.MakeMap();
        spelledOut.Set("like", definition);
        return Read(spelledOut);
    });
}

Motion MotionReader::Read(const Data& animation)
{
    animation.AllowOnly({"time", "pose", "keys", "ease", "curves", "wave", "hop", "spin", "events", "like", "without",
                         "speed", "amount"});
    std::vector<Motion> underneath;
    for (const Data& name : OneOrMany(animation.Find("like")))
        underneath.push_back(ReadNamed(name.AsText(), name));

    Motion motion;
    // The length is the given time, else the last key's, else that of the first animation
    // underneath, else the default of 1 second.
    if (const Data* time = animation.Find("time"))
        motion.Seconds = PositiveNumber(*time);
    else if (const float last = LastKeySeconds(animation); last > 0)
        motion.Seconds = last;
    else if (!underneath.empty())
        motion.Seconds = underneath.front().Seconds;

    for (const Motion& under : underneath)
        AddUnderneath(motion, under, animation.Find("without"));
    AddKeyed(motion, animation);
    AddSways(motion, animation.Find("wave"), WaveShape);
    AddSways(motion, animation.Find("hop"), HopShape);
    AddSways(motion, animation.Find("spin"), SpinShape);
    for (const Data& event : EntriesOf(animation.Find("events")))
        motion.Events.push_back({event.AsText(), TimeOf(event, motion)});

    // Must follow everything that calls TimeOf, as keys and events are written in seconds before
    // the change of speed. The formulas run from 0 to 1 and stay as they are: 1 second at speed 2
    // becomes 0.5.
    if (const Data* speed = animation.Find("speed"))
        motion.Seconds /= PositiveNumber(*speed);
    if (const Data* amount = animation.Find("amount")) {
        for (auto& [target, formula] : motion.Channels) {
            formula = [plain = formula, channel = target.Channel, factor = amount->AsFloat()](float time) {
                return Amplified(channel, plain(time), factor);
            };
        }
    }
    return motion;
}

void MotionReader::AddUnderneath(Motion& motion, const Motion& under, const Data* without) const
{
    std::set<int> leftOut;
    for (const Data& pattern : OneOrMany(without)) {
        for (const int part : _poses.Parts(pattern.AsText(), pattern))
            leftOut.insert(part);
    }

    // An animation of 0.9 seconds under one of 2 runs round(2.22) = 2 times; one that is longer is
    // squeezed into a single run.
    const float repeats = std::max(std::round(motion.Seconds / under.Seconds), 1.0f);
    for (const auto& [target, formula] : under.Channels) {
        if (leftOut.contains(target.Part))
            continue;
        motion.Add(target, [once = formula, repeats](float time) {
            // At 1 the wrap would give the start of a run, so the end is asked for directly.
            return once(time < 1 ? engine::Repeat(time * repeats, 1) : 1);
        });
    }
    for (float repeat = 0; repeat < repeats; ++repeat) {
        for (const engine::AnimationEvent& event : under.Events)
            motion.Events.push_back({event.Name, (repeat + event.Time) / repeats});
    }
}

void MotionReader::AddKeyed(Motion& motion, const Data& animation)
{
    const KeyEase ease = ReadKeyEase(animation.Find("ease"), engine::Ease::InOutSine);
    const Data* heldData = animation.Find("pose");
    const SparsePose held = heldData ? _poses.Read(*heldData) : SparsePose();
    // Gathered apart from the motion, so that pose, keys and curves override each other and then
    // go on top of the rest as one layer.
    Motion keyed;
    for (const auto& [target, value] : held)
        keyed.Channels[target] = [constant = value](float) { return constant; };

    std::vector<PoseKey> keys;
    for (const Data& key : EntriesOf(animation.Find("keys"))) {
        // Lets a key build on what the key before it set; for the first key that is an empty pose.
        KeyContext context{.Previous = keys.empty() ? SparsePose() : keys.back().Pose};
        const SparsePose pose = _poses.Read(key, &context);
        AppendKey(keys, {TimeOf(key, motion), pose, ReadKeyEase(context.Ease, ease)}, key);
        if (context.Event)
            motion.Events.push_back({context.Event->AsText(), keys.back().Time});
    }
    SetFormulas(keyed, keys, held, ease);

    for (const Data& curve : EntriesOf(animation.Find("curves"))) {
        const std::span<const Data> values = curve.IsMap() ? curve.AsMap() : curve.AsList();
        keys.clear();
        for (const Data& value : values) {
            // Values in a list are spread evenly: four stand at 0, 0.25, 0.5 and 0.75, and the
            // closing key at 1 repeats the first.
            const float evenTime = static_cast<float>(keys.size()) / static_cast<float>(values.size());
            AppendKey(keys, {curve.IsMap() ? TimeOf(value, motion) : evenTime, {}, ease}, value);
            _poses.ReadEntry(curve.Key(), value, keys.back().Pose);
        }
        SetFormulas(keyed, keys, held, ease);
    }

    for (const auto& [target, formula] : keyed.Channels)
        motion.Add(target, formula);
}

void MotionReader::AddSways(Motion& motion, const Data* entries, float (*shape)(float)) const
{
    for (const Data& entry : EntriesOf(entries)) {
        const std::span<const Data> numbers = OneOrMany(&entry);
        if (numbers.empty() || numbers.size() > 4)
            entry.Fail("expected a size, or [size, delay, cycles, middle]");
        const auto number = [&](size_t index, float fallback) {
            return index < numbers.size() ? numbers[index].AsFloat() : fallback;
        };
        const float size = number(0, 0);
        const float delay = number(1, 0);
        const float cycles = number(2, 1);
        const float middle = number(3, 0);
        for (const PoseReader::Dial& dial : _poses.Dials(entry)) {
            // Takes the resting value and not the held pose, which AddKeyed has laid down already
            // and which would otherwise count twice.
            const float rest = ValueWhenUnnamed(dial.Target, {});
            motion.Add(dial.Target,
                       [=](float time) { return rest + dial.Unit * (middle + size * shape(cycles * time - delay)); });
        }
    }
}

} // namespace bake
