/*
 * Turns a rig into bytes and back, and works out curve values and the rest pose from its contents.
 * `Members` names the fields of each record once, and `RigWriter` and `RigReader` walk them
 * recursively: trivially copyable values go as raw bytes, lists as a count and then their items.
 * The order in `Members` is therefore the file layout. After a change to it, or to a type that is
 * copied raw, rigs baked earlier no longer match and have to be baked again.
 */
#include "engine/skeleton/rig_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::uint32_t RigFileMark = 0x31474952; // "RIG1"

/// Hands a record's members to the writer or the reader, so that the layout is said once for both.
template <class Archive, class Record>
void Members(Archive& archive, Record& it)
{
    using Type = std::remove_const_t<Record>;
    // The last branch is for `RigData`, so a new record without a branch of its own ends there and
    // fails to compile. `ChannelValue` needs none, being copied raw.
    if constexpr (std::is_same_v<Type, glm::vec2>)
        archive(it.x, it.y);
    else if constexpr (std::is_same_v<Type, RigVertex>)
        archive(it.Position, it.Uv, it.Bone, it.Weight);
    else if constexpr (std::is_same_v<Type, RigAim>)
        archive(it.Kind, it.Part, it.Target, it.MaxTurn, it.MaxSlide);
    else if constexpr (std::is_same_v<Type, RigPart>)
        archive(it.Name, it.Parent, it.Container, it.ContainerOption, it.Pivot, it.IsUpright, it.RestShow, it.Options,
                it.Joints);
    else if constexpr (std::is_same_v<Type, RigPiece>)
        archive(it.Part, it.Option, it.Needs, it.Unless, it.Pictures, it.Vertices, it.Indices);
    else if constexpr (std::is_same_v<Type, RigSkin>)
        archive(it.Name, it.Wears, it.Palette, it.Pose);
    else if constexpr (std::is_same_v<Type, AnimationCurve>)
        archive(it.Index, it.Samples);
    else if constexpr (std::is_same_v<Type, AnimationEvent>)
        archive(it.Name, it.Time);
    else if constexpr (std::is_same_v<Type, RigAnimation>)
        archive(it.Name, it.Duration, it.Curves, it.Events);
    else
        archive(it.Parts, it.Pieces, it.PictureCount, it.Skins, it.DefaultSkin, it.Aims, it.Blink, it.Animations,
                it.Scale);
}

template <class T>
concept Resizable = requires(T list)
{
    // Strings pass this test as vectors do, so "ab" is written as a four-byte count of 2 and then
    // its two characters.
    list.resize(0);
};

struct RigWriter {
    std::string Bytes;

    void operator()(const auto&... values) { (Write(values), ...); }

    template <class T>
    void Write(const T& value)
    {
        if constexpr (std::is_trivially_copyable_v<T>)
            Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        else if constexpr (Resizable<T>) {
            Write(static_cast<std::uint32_t>(value.size()));
            for (const auto& item : value)
                Write(item);
        } else
            Members(*this, value);
    }
};

struct RigReader {
    std::string_view Bytes;

    void operator()(auto&... values) { (Read(values), ...); }

    void Expect(std::size_t byteCount) const
    {
        if (byteCount > Bytes.size())
            throw std::runtime_error("A baked rig is cut short");
    }

    template <class T>
    void Read(T& value)
    {
        if constexpr (std::is_trivially_copyable_v<T>) {
            // Has to come before the copy, as `memcpy` itself knows nothing of where the bytes
            // end.
            Expect(sizeof value);
            std::memcpy(static_cast<void*>(&value), Bytes.data(), sizeof value);
            Bytes.remove_prefix(sizeof value);
        } else if constexpr (Resizable<T>) {
            std::uint32_t count = 0;
            Read(count);
            // Every item takes at least one byte, so a count above the bytes left must be wrong.
            // Checking it before the resize keeps a damaged count from asking for gigabytes.
            Expect(count);
            value.resize(count);
            for (auto& item : value)
                Read(item);
        } else
            Members(*this, value);
    }
};

} // namespace

int RigPart::IndexOfOption(std::string_view option) const
{
    const auto found = std::ranges::find(Options, option);
    return found == Options.end() ? NoIndex : static_cast<int>(found - Options.begin());
}

float AnimationCurve::At(float shareOfDuration) const
{
    // With 5 samples, a share of 0.6 gives place 2.4: sample 2 plus 0.4 of the step to sample 3. A
    // share of 1 gives place 4, which has no next sample, so the last is returned; a single sample
    // always ends there too. The list must not be empty, nor the share negative.
    const float place = shareOfDuration * static_cast<float>(Samples.size() - 1);
    const std::size_t before = static_cast<std::size_t>(place);
    if (before + 1 >= Samples.size())
        return Samples.back();
    // Halfway between options 1 and 3 lies option 2, which nobody asked for, so the earlier value
    // holds until the next sample.
    if (IsStepped(ChannelAt(Index)))
        return Samples[before];
    return Samples[before] + (Samples[before + 1] - Samples[before]) * (place - static_cast<float>(before));
}

std::vector<float> RigData::RestPose() const
{
    std::vector<float> pose(Parts.size() * ChannelsPerPart);
    for (int index = 0; index < std::ssize(pose); ++index)
        pose[index] = IsFactor(ChannelAt(index)) ? 1 : 0;
    // Must follow the loop above, which has set Show to 0, and that means the first option rather
    // than a neutral value. With 12 channels a part, Show of part 2 is number 2 * 12 + 10 = 34.
    for (int part = 0; part < std::ssize(Parts); ++part)
        pose[ChannelIndex(part, Channel::Show)] = static_cast<float>(Parts[part].RestShow);
    return pose;
}

std::string RigData::PicturePath(std::string_view rigPath, int picture)
{
    return fmt::format("{}/rig/{}", rigPath, picture);
}

RigData RigData::Decode(std::string_view bytes)
{
    RigReader reader{bytes};
    std::uint32_t mark = 0;
    reader(mark);
    // Tested before the rest is read, so that foreign bytes are not taken for counts and names.
    if (mark != RigFileMark)
        throw std::runtime_error("Not a baked rig");
    RigData rig;
    reader(rig);
    return rig;
}

std::string RigData::Encode() const
{
    RigWriter writer;
    writer(RigFileMark, *this);
    // A member of a local is not moved out by a plain return, so without the move the whole text
    // would be copied.
    return std::move(writer.Bytes);
}

} // namespace engine
