#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// What an animation can change about a part. Distances are units with y up, turns are radians counter-clockwise.
enum class Channel {
    X,
    Y,
    Turn,
    ScaleX,
    ScaleY,
    Aim,
    Alpha,
    Red,
    Green,
    Blue,
    /// The index of the option shown, or HiddenPart.
    Show,
    /// Where among the rig's pieces the part is drawn, counted from 1; 0 leaves it in its place.
    Order,
};

inline constexpr int ChannelsPerPart = static_cast<int>(Channel::Order) + 1;
inline constexpr int HiddenPart = -1;
inline constexpr int NoIndex = -1;

/// A pose is one row of numbers: all channels of the first part, then all of the second, and so on.
constexpr int ChannelIndex(int part, Channel channel)
{
    return part * ChannelsPerPart + static_cast<int>(channel);
}

constexpr Channel ChannelAt(int index)
{
    return static_cast<Channel>(index % ChannelsPerPart);
}

/// Such a channel has no values in between.
constexpr bool IsStepped(Channel channel)
{
    return channel == Channel::Show || channel == Channel::Order;
}

/// Such a channel rests at 1, and two changes to it multiply.
constexpr bool IsFactor(Channel channel)
{
    return channel == Channel::ScaleX || channel == Channel::ScaleY ||
           (channel >= Channel::Alpha && channel <= Channel::Blue);
}

/// A bone, and a slot for the pictures on it. At rest every bone has the axes of the rig.
struct RigPart {
    std::string Name;
    /// The bone that carries it.
    int Parent = NoIndex;
    /// The part that it fades and hides with, and the option of that part that it belongs to, if any.
    int Container = NoIndex;
    int ContainerOption = NoIndex;
    glm::vec2 Pivot{};
    bool IsUpright = false;
    int RestShow = 0;
    std::vector<std::string> Options;
    /// The further bones of a limb that starts here, in order.
    std::vector<int> Joints;

    int IndexOfOption(std::string_view option) const;
};

struct RigVertex {
    glm::vec2 Position{};
    glm::vec2 Uv{};
    int Bone = 0;
    /// How much of the bone's own movement it takes part in; that of the bone's parent it follows fully.
    float Weight = 1;
};

/// One bit for each skin of a rig.
using SkinSet = std::uint64_t;
inline constexpr int MaxSkins = 64;

/// A picture on a mesh. Each part also has one piece without either, which marks its place in the drawing order.
struct RigPiece {
    int Part = 0;
    int Option = NoIndex;
    /// It is drawn while some skin of each of these sets is worn, and none of `Unless`.
    std::vector<SkinSet> Needs;
    SkinSet Unless = 0;
    /// The index of its picture in each palette; palette 0 is the drawing's own.
    std::vector<int> Pictures;
    std::vector<RigVertex> Vertices;
    std::vector<std::uint16_t> Indices;
};

struct ChannelValue {
    int Index = 0;
    float Value = 0;
};

struct RigSkin {
    std::string Name;
    /// Itself and those it comes with.
    SkinSet Wears = 0;
    int Palette = 0;
    std::vector<ChannelValue> Pose;
};

enum class AimKind {
    Slide,
    Turn,
    Reach,
};

/// Moves a part towards another bone.
struct RigAim {
    AimKind Kind = AimKind::Slide;
    int Part = 0;
    int Target = 0;
    float MaxTurn = 0;
    glm::vec2 MaxSlide{};
};

struct AnimationCurve {
    int Index = 0;
    /// Evenly spaced, the first at the start and the last at the end. One is a constant.
    std::vector<float> Samples;

    float At(float shareOfDuration) const;
};

struct AnimationEvent {
    std::string Name;
    float Time = 0;
};

struct RigAnimation {
    std::string Name;
    float Duration = 0;
    std::vector<AnimationCurve> Curves;
    /// In order of time.
    std::vector<AnimationEvent> Events;
};

/// A baked rig as it lies in a bundle, in the file "<asset path>.rig". docs/rigs.md describes its source.
struct RigData {
    /// The root first, and each part after both its parent and its container.
    std::vector<RigPart> Parts;
    /// Back to front.
    std::vector<RigPiece> Pieces;
    int PictureCount = 0;
    std::vector<RigSkin> Skins;
    int DefaultSkin = NoIndex;
    std::vector<RigAim> Aims;
    std::vector<ChannelValue> Blink;
    std::vector<RigAnimation> Animations;
    float Scale = 1;

    /// The pose of the drawing.
    std::vector<float> RestPose() const;

    /// The asset path of one of a rig's pictures.
    static std::string PicturePath(std::string_view rigPath, int picture);

    /// Throws when the bytes are cut short or of another format.
    static RigData Decode(std::string_view bytes);
    std::string Encode() const;
};

/// The place in a list of what has that `Name`, or NoIndex.
template <class List>
int IndexOfName(const List& list, std::string_view name)
{
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
        if (list[index].Name == name)
            return index;
    }
    return NoIndex;
}

} // namespace engine
