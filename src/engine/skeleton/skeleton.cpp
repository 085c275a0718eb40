/*
 * Runs an animated character: time moves its tracks and blink clock each frame, but the figure is
 * posed only when its pose is asked for. `GetFigure` makes the figure from the scene fields on
 * first use. Whatever changes the look goes through `ChangedFigure` or clears `_isPosed` itself,
 * and whatever reads the pose goes through `PosedFigure`, which poses again if that flag is clear.
 * `Bone` and `Slot` are handles of a skeleton and a part index that follow the same two ways.
 * `RunningSkeletons` holds the enabled skeletons and advances them in their phase of the frame.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/skeleton/figure.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Blinks come at uneven moments of a long round. The game's random source stays out of it, so that adding a character
// to a scene changes nothing about a recorded play.
constexpr float BlinkRound = 14.3f;
// Seconds into the round, each followed by a blink of 0.12. The last ends at 14.12, before the
// round does at 14.3, so none is cut off; 10.4 and 10.75 make a quick double blink.
constexpr float BlinkMoments[] = {2.9f, 6.1f, 10.4f, 10.75f, 14.0f};
constexpr float BlinkLength = 0.12f;
constexpr float BlinkStagger = 1.03f;
constexpr float LongestBlinkStagger = 2.7f;

bool IsBlinkingAt(float clock)
{
    const auto isNow = [clock](float moment) { return clock >= moment && clock < moment + BlinkLength; };
    return std::ranges::any_of(BlinkMoments, isNow);
}

std::vector<std::string> SkinNamesIn(std::string_view text)
{
    std::vector<std::string> names;
    while (!text.empty()) {
        std::string name(text.substr(0, text.find(',')));
        // The last name has no comma after it, hence the `min`: "a, b" first loses two characters,
        // then the two that remain, though size plus one is 3.
        text.remove_prefix(std::min(name.size() + 1, text.size()));
        // Only leading spaces go, and a name of nothing but spaces becomes empty.
        names.push_back(name.erase(0, name.find_first_not_of(' ')));
    }
    return names;
}

} // namespace

/// Moves all enabled skeletons on, once a frame.
class RunningSkeletons {
public:
    RunningSkeletons()
    {
        Runtime::On(Phase::Skeletons, [this] { Advance(); });
    }

    void Add(Skeleton& skeleton)
    {
        skeleton._blinkClock = _nextBlinkClock;
        // Skeletons enabled together thus blink apart: they start at 0, 1.03 and 2.06, then at
        // 3.09 - 2.7 = 0.39. All starts lie before the first blink at 2.9.
        _nextBlinkClock = Repeat(_nextBlinkClock + BlinkStagger, LongestBlinkStagger);
        _skeletons.push_back(&skeleton);
    }

    // Handlers enable and disable skeletons in the middle of the loop, so it only leaves a gap.
    void Remove(Skeleton& skeleton) { *std::ranges::find(_skeletons, &skeleton) = nullptr; }

private:
    void Advance()
    {
        // Gaps are closed only here, before the loop, since closing them during it would shift
        // skeletons past the index.
        std::erase(_skeletons, nullptr);
        // A handler may add skeletons meanwhile. The index survives the list's growth, where an
        // iterator might not, and the fixed count leaves newcomers for the next frame.
        for (size_t index = 0, count = _skeletons.size(); index < count; ++index) {
            if (Skeleton* skeleton = _skeletons[index])
                skeleton->Advance(skeleton->_unscaledTime ? Time::UnscaledDelta() : Time::Delta());
        }
    }

    std::vector<Skeleton*> _skeletons;
    float _nextBlinkClock = 0;
};

Skeleton::Skeleton() = default;
// Defined here because destroying the `unique_ptr` needs the complete `Figure`, which the header
// only declares.
Skeleton::~Skeleton() = default;

void Skeleton::SetRunning(bool running)
{
    // Besides saving work, this keeps a skeleton from being listed twice, and from being removed
    // when it is not listed, where `Remove` would write through the end iterator.
    if (std::exchange(_isRunning, running) == running)
        return;
    if (running)
        State<RunningSkeletons>().Add(*this);
    else
        State<RunningSkeletons>().Remove(*this);
    // The pose depends on `_isRunning`, since only a running skeleton blinks.
    _isPosed = false;
    if (running && _rig)
        GetFigure();
}

void Skeleton::CheckStart() const
{
    if (!_rig)
        return;
    // The results of both lookups are dropped; they are made for the error that an unknown name
    // throws.
    if (!_animation.IsEmpty())
        _rig->Animation(_animation);
    for (const std::string& skin : SkinNamesIn(_skin))
        _rig->SkinIndex(skin);
}

Rig& Skeleton::NeededRig() const
{
    if (!_rig)
        throw ContentError("the skeleton has no rig");
    return *_rig;
}

Figure& Skeleton::GetFigure()
{
    if (_figure)
        return *_figure;
    const RigData& rig = NeededRig().Contents();
    // Has to be set before the skins and the animation, as `SetSkins` and `Play` both come back
    // here through `ChangedFigure` and would otherwise recurse without end.
    _figure = std::make_unique<Figure>(*_rig);
    _skins.clear();
    if (!_skin.empty())
        SetSkins(SkinNamesIn(_skin));
    else if (rig.DefaultSkin != NoIndex)
        SetSkin(rig.Skins[rig.DefaultSkin].Name);
    if (!_animation.IsEmpty())
        Play(_animation, {.Loop = _loop});
    return *_figure;
}

Figure& Skeleton::ChangedFigure()
{
    _isPosed = false;
    return GetFigure();
}

Figure& Skeleton::PosedFigure()
{
    if (!_isPosed)
        ApplyPose();
    return *_figure;
}

void Skeleton::ApplyPose()
{
    const auto pose = [this] {
        GetFigure().Pose(_tracks, _isRunning && IsBlinkingAt(_blinkClock));
        _isPosed = true;
    };
    pose();
    // A handler of `Posed` that changes a bone and then asks for its position comes back in here.
    // It gets a fresh pose but no second event, which would call the handler again and again.
    if (std::exchange(_isRaisingPosed, true))
        return;
    Posed.Raise();
    _isRaisingPosed = false;
    // What the handlers set after the last pose has cleared the flag, so one more pose takes it
    // in. The event is not raised for it.
    if (!_isPosed)
        pose();
}

void Skeleton::SetRig(Rig* rig)
{
    // The tracks were given pointers to the old rig's animations. They are cleared directly, as
    // `ClearTracks` would first make a figure for the old rig.
    for (int track = 0; track < _tracks.Count(); ++track)
        _tracks.Clear(track);
    _rig = rig;
    _figure.reset();
    _isPosed = false;
}

void Skeleton::Advance(float seconds)
{
    if (!_rig)
        return;
    // Makes the figure if need be, so that the scene's animation is already playing when the
    // tracks move.
    ChangedFigure();
    // Takes the plain seconds, without `_timeScale`, so a slowed or halted character goes on
    // blinking at its usual pace.
    _blinkClock = Repeat(_blinkClock + seconds, BlinkRound);
    _tracks.Advance(seconds * _timeScale);
    _isPosed = false; // A handler may have had it posed before the higher tracks had moved.
}

Tracks& Skeleton::GetTracks()
{
    // Making the figure starts the scene's animation, so it has to happen before a caller touches
    // the tracks, or it would later play over what the caller began. Without a rig the tracks are
    // returned as they are, not refused.
    if (_rig)
        GetFigure();
    return _tracks;
}

Playback& Skeleton::Play(const Name& animation, const PlayOptions& options)
{
    // Comes before `_rig` is used, as it throws when there is none.
    ChangedFigure();
    return _tracks.Play(&_rig->Animation(animation), options);
}

Playback& Skeleton::Queue(const Name& animation, const PlayOptions& options, float delay)
{
    ChangedFigure();
    return _tracks.Queue(&_rig->Animation(animation), options, delay);
}

Playback& Skeleton::FadeOutTrack(int track, float mix)
{
    ChangedFigure();
    return _tracks.Play(nullptr, {.Track = track, .Mix = mix});
}

Playback& Skeleton::QueueFadeOut(int track, float mix, float delay)
{
    return GetTracks().Queue(nullptr, {.Track = track, .Mix = mix}, delay);
}

void Skeleton::FadeOutTracks(float mix)
{
    for (int track = 0; track < TrackCount(); ++track) {
        if (Current(track))
            FadeOutTrack(track, mix);
    }
}

void Skeleton::ClearTrack(int track)
{
    GetTracks().Clear(track);
    _isPosed = false;
}

void Skeleton::ClearTracks()
{
    for (int track = 0; track < TrackCount(); ++track)
        ClearTrack(track);
}

const std::string& Skeleton::CurrentAnimation(int track)
{
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string none;
    const Playback* playback = Current(track);
    return playback ? playback->AnimationName() : none;
}

float Skeleton::DurationOf(const Name& animation) const
{
    return NeededRig().Animation(animation).Duration;
}

const std::vector<std::string>& Skeleton::Skins()
{
    GetFigure();
    return _skins;
}

void Skeleton::SetSkins(std::vector<std::string> skins)
{
    std::vector<int> indices;
    indices.reserve(skins.size());
    // All names are looked up before anything changes, so an unknown one throws and leaves the
    // skeleton dressed as it was.
    for (const std::string& skin : skins)
        indices.push_back(NeededRig().SkinIndex(skin));
    ChangedFigure().Wear(indices);
    _skins = std::move(skins);
}

Bone Skeleton::GetBone(const Name& part)
{
    return {*this, NeededRig().PartIndex(part)};
}

Slot Skeleton::GetSlot(const Name& part)
{
    return {*this, NeededRig().PartIndex(part)};
}

void Skeleton::ResetSlots()
{
    std::ranges::fill(ChangedFigure().Slots, Figure::SlotSettings());
}

void Skeleton::ResetToSetupPose()
{
    ResetSlots();
    // `_figure` can be used directly, since `ResetSlots` has just made it and marked it for
    // posing.
    std::ranges::fill(_figure->Bones, Figure::BoneSettings());
}

Matrix Skeleton::OwnScale() const
{
    return glm::scale(Matrix(1), Vec3(_skeletonScale * NeededRig().Contents().Scale, 1));
}

Vec2 Skeleton::RigToWorld(Vec2 point)
{
    // Read from the right: the point is scaled first and then placed.
    return Placement() * OwnScale() * Vec4(point, 0, 1);
}

Vec2 Skeleton::WorldToRig(Vec2 point)
{
    const Matrix toWorld = Placement() * OwnScale();
    // Columns 0 and 1 are the axes and column 3 the origin; the z axis is left out. Where
    // `ToLocal` finds no answer, the rig's origin is returned.
    return BoneFrame{toWorld[0], toWorld[1], toWorld[3]}.ToLocal(point).value_or(Vec2(0));
}

Matrix Skeleton::BoneToWorld(const Name& part)
{
    const BoneFrame& frame = PosedFigure().Frame(NeededRig().PartIndex(part));
    const Matrix toRig(Vec4(frame.X, 0, 0), Vec4(frame.Y, 0, 0), Vec4(0, 0, 1, 0), Vec4(frame.Origin, 0, 1));
    return Placement() * OwnScale() * toRig;
}

Vec2 Bone::Position() const
{
    return _skeleton->PosedFigure().Frame(_part).Origin;
}

float Bone::Angle() const
{
    return AngleOf(_skeleton->PosedFigure().Frame(_part).X);
}

Vec2 Bone::Scale() const
{
    // This is what `SetScale` stored, not the scale that an animation gives, so no pose is needed.
    return _skeleton->GetFigure().Bones[_part].Scale;
}

void Bone::SetScale(Vec2 scale) const
{
    _skeleton->ChangedFigure().Bones[_part].Scale = scale;
}

Vec2 Bone::Offset() const
{
    return _skeleton->GetFigure().Bones[_part].Offset;
}

void Bone::SetOffset(Vec2 offset) const
{
    _skeleton->ChangedFigure().Bones[_part].Offset = offset;
}

void Bone::Hold(Vec2 point, float weight) const
{
    _skeleton->ChangedFigure().Bones[_part].Hold = {point, weight};
}

float Bone::HoldWeight() const
{
    return _skeleton->GetFigure().Bones[_part].Hold.Weight;
}

Color Slot::GetColor() const
{
    return _skeleton->GetFigure().Slots[_part].Tint;
}

void Slot::SetColor(Color color) const
{
    _skeleton->ChangedFigure().Slots[_part].Tint = color;
}

const std::string& Slot::Attachment() const
{
    static const std::string none;
    // Read from the pose, as an animation may show another option than the one set.
    const int shown = _skeleton->PosedFigure().Shown(_part);
    const std::vector<std::string>& options = _skeleton->GetRig()->Contents().Parts[_part].Options;
    return shown == HiddenPart || options.empty() ? none : options[shown];
}

void Slot::SetAttachment(const Name& option) const
{
    // The option is looked up before the slot is touched, so an unknown name changes nothing.
    const int show = option.IsEmpty() ? HiddenPart : _skeleton->GetRig()->OptionIndex(_part, option);
    Figure::SlotSettings& slot = _skeleton->ChangedFigure().Slots[_part];
    slot.Show = show;
    slot.Picture = nullptr;
}

void Slot::SetSprite(const Sprite* sprite) const
{
    Figure::SlotSettings& slot = _skeleton->ChangedFigure().Slots[_part];
    // Null empties `Show` as well, so an option chosen earlier with `SetAttachment` does not come
    // back.
    slot.Show = sprite ? std::optional(0) : std::nullopt;
    slot.Picture = sprite;
}

} // namespace engine
