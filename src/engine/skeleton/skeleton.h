#pragma once

#include "engine/core/math.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/tracks.h"

namespace engine {

class DrawList;
class Figure;
class Skeleton;

/// A part of a skeleton, as something that moves. Its points are those of the rig: units from the feet, before the
/// skeleton's own scale. What is set here is laid over every animation and stays until it is set again.
class Bone {
public:
    Vec2 Position() const;
    /// Degrees counter-clockwise from how it is drawn.
    float Angle() const;

    Vec2 Scale() const;
    void SetScale(Vec2 scale) const;
    Vec2 Offset() const;
    void SetOffset(Vec2 offset) const;

    /// Draws the bone to a point, by a weight from 0 to 1. Parts that aim at the bone do so as strongly.
    void Hold(Vec2 point, float weight) const;
    float HoldWeight() const;

private:
    friend class Skeleton;
    Bone(Skeleton& skeleton, int part) : _skeleton(&skeleton), _part(part) {}

    Skeleton* _skeleton;
    int _part;
};

/// A part of a skeleton, as something that is seen. What is set here stays until `Skeleton::ResetSlots`.
class Slot {
public:
    /// Multiplies what animations do, for the parts inside this one too.
    Color GetColor() const;
    void SetColor(Color color) const;
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) const { SetColor(GetColor().WithAlpha(alpha)); }

    /// The option that is seen now; empty for a hidden part and for one without options.
    const std::string& Attachment() const;
    /// Shows one of the part's options, unless an animation picks another. An empty name hides the part.
    void SetAttachment(const Name& option) const;
    /// Shows a sprite at the part's pivot, in place of its own pictures. Null brings those back.
    void SetSprite(const Sprite* sprite) const;

private:
    friend class Skeleton;
    Slot(Skeleton& skeleton, int part) : _skeleton(&skeleton), _part(part) {}

    Skeleton* _skeleton;
    int _part;
};

/// One animated character: all of a `SkeletonRenderer` that is not about its place in the scene. It can be told
/// anything while its node is inactive. A name that the rig lacks throws a `ContentError` that says which.
class Skeleton {
public:
    Rig* GetRig() const { return _rig; }
    /// Starts afresh, with the animation and the skin that the scene gave it. Without a rig it shows nothing.
    void SetRig(Rig* rig);

    Playback& Play(const Name& animation, const PlayOptions& options = {});
    Playback& PlayLooped(const Name& animation, int track = 0)
    {
        return Play(animation, {.Track = track, .Loop = true});
    }
    /// After what the track has: `delay` seconds after that began, or with none, when it next completes.
    Playback& Queue(const Name& animation, const PlayOptions& options = {}, float delay = 0);
    /// Plays the empty animation: the track fades out and is then clear.
    Playback& FadeOutTrack(int track, float mix = DefaultMixDuration);
    Playback& QueueFadeOut(int track, float mix = DefaultMixDuration, float delay = 0);
    void FadeOutTracks(float mix = DefaultMixDuration);
    void ClearTrack(int track);
    void ClearTracks();

    int TrackCount() { return GetTracks().Count(); }
    /// Null, and an empty name, for a track that plays nothing.
    Playback* Current(int track = 0) { return GetTracks().Current(track); }
    const std::string& CurrentAnimation(int track = 0);
    float DurationOf(const Name& animation) const;
    /// For its events, which hear of every playback: `GetTracks().EventFired.Add(...)`.
    Tracks& GetTracks();

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    /// Apart from the node's scale. A negative x makes the character face right.
    Vec2 SkeletonScale() const { return _skeletonScale; }
    void SetSkeletonScale(Vec2 scale) { _skeletonScale = scale; }
    void SetSkeletonScaleX(float scale) { _skeletonScale.x = scale; }

    /// All that it wears. Of several with colours of their own, the last counts.
    const std::vector<std::string>& Skins();
    void SetSkins(std::vector<std::string> skins);
    void SetSkin(const Name& skin) { SetSkins({skin.Text()}); }

    Bone GetBone(const Name& part);
    Slot GetSlot(const Name& part);
    /// Takes back all that was set on slots.
    void ResetSlots();
    /// Takes back all that was set on bones too.
    void ResetToSetupPose();

    /// Poses it now. Needed only to see at once what was just written to a `Playback`.
    void ApplyPose();
    /// Raised whenever it has been posed, which is only when it is drawn or asked. A handler may set bones and slots.
    Event<> Posed;

    /// Between the rig's points and the world.
    Vec2 RigToWorld(Vec2 point);
    Vec2 WorldToRig(Vec2 point);
    /// Where a bone is in the world, with its axes.
    Matrix BoneToWorld(const Name& part);

    /// Moves its time on, as every frame does while it is enabled.
    void Advance(float seconds);

protected:
    Skeleton();
    ~Skeleton();

    /// From the rig's points, already scaled, to the space that it is drawn in.
    virtual Matrix Placement() const = 0;

    void SetRunning(bool running);
    /// Throws for a first animation or skin that the rig lacks.
    void CheckStart() const;
    /// The skeleton's and the rig's scale.
    Matrix OwnScale() const;
    /// Made on first use, from the scene fields.
    Figure& GetFigure();
    Figure& PosedFigure();

    // Scene fields.
    Rig* _rig = nullptr;
    Name _animation;
    bool _loop = true;
    /// One name or several, separated by commas.
    std::string _skin;
    float _timeScale = 1;
    bool _unscaledTime = false;
    Vec2 _skeletonScale{1, 1};

private:
    friend class Bone;
    friend class Slot;
    friend class SkeletonPiece;
    friend class RunningSkeletons;

    /// For a caller that is about to change it.
    Figure& ChangedFigure();
    Rig& NeededRig() const;

    Tracks _tracks;
    std::unique_ptr<Figure> _figure;
    std::vector<std::string> _skins;
    float _blinkClock = 0;
    bool _isRunning = false;
    bool _isPosed = false;
    bool _isRaisingPosed = false;
};

} // namespace engine
