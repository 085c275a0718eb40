/*
 * Reads poses written as names, maps or lists into a sparse pose of channels and values, and finds
 * the channels that a sway acts on. A key such as "head.x" is split into a pattern and a channel,
 * the pattern is matched against the rig's part names, and the value is written for each match.
 * Later entries replace earlier ones. Mistakes fail at their place in the data, except that
 * borrowed data may name parts or options that this rig lacks.
 */
#include "bake/rigs/rig_poses.h"

#include "bake/rigs/rig_body.h"
#include "engine/core/math.h"
#include "engine/skeleton/posing.h"

#include <fmt/core.h>

namespace bake {
namespace {

using engine::Channel;
using engine::Data;

void Overlay(SparsePose& pose, const SparsePose& over)
{
    for (const auto& [target, value] : over)
        pose[target] = value;
}

/// "head.x" is the parts "head" and the channel "x"; the channel may be missing.
std::pair<std::string, std::string> SplitChannel(const std::string& key)
{
    // Splits at the last dot, so the pattern may have dots of its own if a channel follows:
    // "arm.left.x" gives "arm.left" and "x".
    const size_t dot = key.rfind('.');
    return {key.substr(0, dot), dot == std::string::npos ? "" : key.substr(dot + 1)};
}

} // namespace

// Scales how far a value is from rest: amount 2 turns a factor of 1.2 into 1.4 and an offset of 10
// into 20. Stepped channels and the planting switches are choices, so they stay as they are.
float Amplified(Channel channel, float value, float amount)
{
    if (engine::IsStepped(channel) || channel == planting::On || channel == planting::Off || channel == planting::Flip)
        return value;
    return engine::IsFactor(channel) ? 1 + (value - 1) * amount : value * amount;
}

PoseReader::PoseReader(const RigSource& source, const engine::RigData& rig)
    : _source(source), _rig(rig), _named(source, "poses", "pose")
{
}

SparsePose PoseReader::Read(const Data& pose, KeyContext* key)
{
    if (pose.IsScalar())
        return ReadNamed(pose, key);
    if (pose.IsMap())
        return ReadMap(pose, key);
    // Items are laid over each other in order, so the last to name a channel wins.
    SparsePose all;
    for (const Data& item : pose.AsList())
        Overlay(all, Read(item, key));
    return all;
}

SparsePose PoseReader::ReadNamed(const Data& text, KeyContext* key)
{
    const std::vector<std::string> factors = SplitTrimmed(text.AsText(), '*');
    if (factors.empty() || factors.size() > 2)
        text.Fail("expected a pose's name, or 'name * number'");

    SparsePose pose;
    // The word "prev" is special only within a key, and "rest" gives an empty pose. Named
    // definitions are read without the key, so "prev", "ease" and "event" have no special meaning
    // inside them.
    if (key && factors.front() == "prev")
        pose = key->Previous;
    else if (factors.front() != "rest")
        pose = _named.Read(factors.front(), text, [this](const Data& definition) { return Read(definition); });

    const float amount = factors.size() == 2 ? text.MakeScalar(factors.back()).AsFloat() : 1;
    for (auto& [target, value] : pose)
        value = Amplified(target.Channel, value, amount);
    return pose;
}

SparsePose PoseReader::ReadMap(const Data& map, KeyContext* key)
{
    // The pose underneath is read first, wherever it stands in the map, so that the other entries
    // change it.
    const Data* under = map.Find("pose");
    SparsePose pose = under ? Read(*under, key) : SparsePose();
    for (const Data& entry : map.AsMap()) {
        if (key && entry.Key() == "ease")
            key->Ease = &entry;
        else if (key && entry.Key() == "event")
            key->Event = &entry;
        else if (&entry != under)
            ReadEntry(entry.Key(), entry, pose);
    }
    return pose;
}

void PoseReader::ReadEntry(const std::string& key, const Data& value, SparsePose& pose) const
{
    const auto [pattern, channel] = SplitChannel(key);
    for (const int part : Parts(pattern, value)) {
        // Without a channel in the key, a number is a turn, other text is an option to show, and a
        // map holds one channel per entry.
        if (!channel.empty())
            ReadChannel(part, channel, value, nullptr, pose);
        else if (value.IsScalar())
            ReadChannel(part, value.TryNumber() ? "r" : "show", value, nullptr, pose);
        else {
            // This is no channel but the side to which reach and plant bend, so it is handed along
            // with the other entries.
            const Data* bend = value.IsMap() ? value.Find("bend") : nullptr;
            for (const Data& entry : value.AsMap()) {
                if (&entry != bend)
                    ReadChannel(part, entry.Key(), entry, bend, pose);
            }
        }
    }
}

void PoseReader::ReadChannel(int part, const std::string& channel, const Data& value, const Data* bend,
                             SparsePose& pose) const
{
    const float side = bend ? engine::Sign(bend->AsFloat()) : 1;
    if (channel == "show")
        ReadShow(part, value, pose);
    else if (channel == "over" || channel == "under")
        ReadOrder(part, channel == "over", value, pose);
    else if (channel == "reach")
        ReadReach(part, value, side, pose);
    else if (channel == "plant")
        ReadPlant(part, value, side, pose);
    else if (channel == "tint") {
        const std::optional<engine::Color> tint = engine::Color::Parse(value.AsText());
        if (!tint)
            value.Fail("expected a colour such as \"#ffd0d0\"");
        pose[{part, Channel::Red}] = tint->r;
        pose[{part, Channel::Green}] = tint->g;
        pose[{part, Channel::Blue}] = tint->b;
    } else {
        for (const Dial& dial : DialsOf(part, channel, value))
            pose[dial.Target] = value.AsFloat() * dial.Unit;
    }
}

void PoseReader::ReadShow(int part, const Data& value, SparsePose& pose) const
{
    const engine::RigPart& slot = _rig.Parts[part];
    // The part's own options are added after the built-in words and replace them where the names
    // are the same.
    std::map<std::string, int> choices{{"none", engine::HiddenPart}, {"default", slot.RestShow}, {"all", 0}};
    for (int option = 0; option < std::ssize(slot.Options); ++option)
        choices[slot.Options[option]] = option;

    // Takes the first name that the part knows, so "angry|open" can serve parts with different
    // options.
    for (const std::string& name : SplitTrimmed(value.AsText(), '|')) {
        if (const auto choice = choices.find(name); choice != choices.end()) {
            pose[{part, Channel::Show}] = static_cast<float>(choice->second);
            return;
        }
    }
    if (!_source.IsBorrowed(value))
        value.Fail(fmt::format("'{}' has no option '{}'", slot.Name, value.AsText()));
}

void PoseReader::ReadOrder(int part, bool isOver, const Data& value, SparsePose& pose) const
{
    // Counts pieces from 1 and goes half a place beyond them: if the other part and those within
    // it have pieces 3 and 4, over gives 4.5 and under gives 2.5.
    std::vector<float> places;
    for (const int other : Parts(value.AsText(), value)) {
        for (size_t piece = 0; piece < _rig.Pieces.size(); ++piece) {
            if (IsWithin(_rig, _rig.Pieces[piece].Part, other))
                places.push_back(static_cast<float>(piece + 1));
        }
    }
    if (!places.empty())
        pose[{part, Channel::Order}] = isOver ? std::ranges::max(places) + 0.5f : std::ranges::min(places) - 0.5f;
    else if (!_source.IsBorrowed(value))
        value.Fail(fmt::format("'{}' is not drawn, so nothing can be over or under it", value.AsText()));
}

void PoseReader::ReadReach(int part, const Data& value, float bend, SparsePose& pose) const
{
    const std::vector<int>& joints = _rig.Parts[part].Joints;
    if (joints.empty()) {
        if (!_source.IsBorrowed(value))
            value.Fail(fmt::format("'{}' needs data-joints to reach", _rig.Parts[part].Name));
        return;
    }
    // Solves the limb here, on the resting rig, and keeps the resulting turns and offsets as plain
    // channels. Other entries of the pose have no influence on the result.
    engine::Posing posing(_rig);
    posing.PlaceBones();
    posing.Reach(part, ReadDrawingPoint(value) * DistanceScale(value), {.Bend = bend});

    pose[{part, Channel::Turn}] = posing(part, Channel::Turn);
    if (joints.size() > 1)
        pose[{joints.front(), Channel::Turn}] = posing(joints.front(), Channel::Turn);
    for (const int joint : joints) {
        pose[{joint, Channel::X}] = posing(joint, Channel::X);
        pose[{joint, Channel::Y}] = posing(joint, Channel::Y);
    }
}

void PoseReader::ReadPlant(int part, const Data& value, float bend, SparsePose& pose) const
{
    // A pattern for all legs also matches their joints.
    if (IsJoint(part))
        return;
    const bool isOff = value.IsScalar() && value.AsText() == "off";
    // The 0 is written too, so that a plant laid over an earlier "off" cancels it.
    pose[{part, planting::Off}] = isOff ? 1 : 0;
    if (isOff)
        return;
    const glm::vec2 offset = ReadDrawingPoint(value) * DistanceScale(value);
    pose[{part, planting::On}] = 1;
    pose[{part, planting::X}] = offset.x;
    pose[{part, planting::Y}] = offset.y;
    pose[{part, planting::Flip}] = bend < 0 ? 1 : 0;
}

// As in a pose, a key without a channel means the turn. Values are not read here; the caller
// multiplies its own by each dial's unit.
std::vector<PoseReader::Dial> PoseReader::Dials(const Data& entry) const
{
    const auto [pattern, channel] = SplitChannel(entry.Key());
    std::vector<Dial> dials;
    for (const int part : Parts(pattern, entry)) {
        for (const Dial& dial : DialsOf(part, channel.empty() ? "r" : channel, entry))
            dials.push_back(dial);
    }
    return dials;
}

std::vector<PoseReader::Dial> PoseReader::DialsOf(int part, const std::string& channel, const Data& namedAt) const
{
    if (channel == "s")
        return {{{part, Channel::ScaleX}}, {{part, Channel::ScaleY}}};

    // Carries the drawing's direction as well as its scale, so that offsets written in drawing
    // pixels, with y downwards, come out in rig units.
    const glm::vec2 pixel = FromDrawing(1, 1) * DistanceScale(namedAt);
    const std::pair<std::string_view, Dial> dials[] = {
        {"r", {{part, Channel::Turn}, -engine::Radians(1)}},
        {"x", {{part, Channel::X}, pixel.x}},
        {"y", {{part, Channel::Y}, pixel.y}},
        {"sx", {{part, Channel::ScaleX}}},
        {"sy", {{part, Channel::ScaleY}}},
        {"alpha", {{part, Channel::Alpha}}},
        {"aim", {{part, Channel::Aim}}},
        {"plant_x", {{part, planting::X}, pixel.x}},
        {"plant_y", {{part, planting::Y}, pixel.y}},
        {"reach_x", {{part, planting::NudgeX}, pixel.x}},
        {"reach_y", {{part, planting::NudgeY}, pixel.y}},
    };
    for (const auto& [name, dial] : dials) {
        if (name != channel)
            continue;
        if (dial.Target.IsPlanting() && IsJoint(part))
            return {};
        if (dial.Target.IsNudge() && _rig.Parts[part].Joints.empty())
            namedAt.Fail(fmt::format("'{}' needs data-joints to reach", _rig.Parts[part].Name));
        return {dial};
    }
    // Nothing is returned after this, so Fail must not come back.
    namedAt.Fail(fmt::format("there is no channel '{}' that takes a number", channel));
}

std::vector<int> PoseReader::Parts(const std::string& pattern, const Data& namedAt) const
{
    std::vector<int> parts;
    for (int part = 0; part < std::ssize(_rig.Parts); ++part) {
        if (MatchesPattern(pattern, _rig.Parts[part].Name))
            parts.push_back(part);
    }
    if (parts.empty() && !_source.IsBorrowed(namedAt))
        namedAt.Fail(fmt::format("the drawing has no part '{}'", pattern));
    return parts;
}

// Fits distances to this rig's size by the first part in the file's "measure" that the rig has. A
// head measured at 100 pixels, whose pivot here is 150 pixels high, gives 1.5. Without a match,
// distances stay as written. The data's file must be among the source's files, as the search
// result is used directly.
float PoseReader::DistanceScale(const Data& data) const
{
    const Data* measure = std::ranges::find(_source.Files(), data.File(), &Data::File)->Find("measure");
    for (const Data& height : measure ? measure->AsMap() : std::span<const Data>()) {
        if (const int part = engine::IndexOfName(_rig.Parts, height.Key()); part != engine::NoIndex)
            return _rig.Parts[part].Pivot.y / (height.AsFloat() * UnitsPerPixel);
    }
    return 1;
}

// A joint is a part that its own container lists among its joints; a part without a container is
// none.
bool PoseReader::IsJoint(int part) const
{
    const int limb = _rig.Parts[part].Container;
    return limb != engine::NoIndex && std::ranges::count(_rig.Parts[limb].Joints, part) > 0;
}

} // namespace bake
