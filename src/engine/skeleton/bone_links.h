#pragma once

#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

/// Ties its node to a bone, after each frame's animation. The skeleton is the nearest one above unless named.
class BoneLink : public Component {
public:
    explicit BoneLink(Name bone = {}, SkeletonRenderer* skeleton = nullptr);

    const std::string& BoneName() const { return _bone.Text(); }
    void CheckFields() const override { GetSkeleton().GetBone(_bone); }
    SkeletonRenderer& GetSkeleton() const { return SkeletonFor(*this, _skeleton); }

protected:
    Name _bone;

private:
    mutable SkeletonRenderer* _skeleton;

    FIELDS(Component, Required(_bone), _skeleton)
};

/// The node goes where the bone goes: a sheet of paper in a hand.
class BoneFollower : public BoneLink {
public:
    using BoneLink::BoneLink;

    /// It turns by as much as the bone has turned from how it is drawn.
    bool FollowsRotation = true;

    /// Goes there now.
    void Follow();

protected:
    void OnLateFrame() override { Follow(); }

    FIELDS(BoneLink, FollowsRotation)
};

/// The bone goes where the node goes, as far as the weight says: eyes on a butterfly. Disabled, it lets go.
class BoneDriver : public BoneLink {
public:
    using BoneLink::BoneLink;

    float Weight = 1;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

    FIELDS(BoneLink, Weight)
};

/// Turns a vehicle's wheels by the way that its skeleton travels, so that they roll without sliding. It plays an
/// animation that turns every wheel once a loop on a track of its own, and moves it on by the distance over the
/// wheels' round, forward being the way that the skeleton faces. Each frame's move counts, however it was made.
class WheelRoller : public Component {
public:
    explicit WheelRoller(SkeletonRenderer* skeleton = nullptr) : _skeleton(skeleton) {}

    Name Animation{"Roll"};
    int Track = 4;
    /// Of the wheels, in pixels of the drawing.
    float Radius = 30;

    /// Turns made so far: forward ones count up, backward ones down.
    float Turns() const { return _turns; }
    /// For a vehicle that stands while the road goes by under it: world units that count as travelled forward in
    /// this frame, beside its own move.
    void RollBy(float worldUnits) { _rolled += worldUnits; }
    void CheckFields() const override;
    SkeletonRenderer& GetSkeleton() const { return SkeletonFor(*this, _skeleton); }

protected:
    void OnEnable() override { _placed = false; }
    void OnLateFrame() override;

private:
    mutable SkeletonRenderer* _skeleton;
    Vec2 _last{0};
    bool _placed = false;
    float _turns = 0;
    float _rolled = 0;

    FIELDS(Component, _skeleton, Animation, Track, Radius)
};

/// How fast a vehicle's rotors turn while an animation plays on its main track.
struct RotorRate {
    Name Animation;
    float TurnsPerSecond = 0;

    RECORD_FIELDS(Required(Animation), TurnsPerSecond)
};

/// Turns a vehicle's rotors or propellers as fast as what it does asks: still while it stands, slowly as the engine
/// starts, fast in flight. It plays an animation that turns each rotor once a loop on a track of its own, and moves it
/// on by the speed that the animation on track 0 is given, or else `DefaultRate`. Rotors speed up and run down, in
/// about `SpinUpSeconds`, rather than jump from one speed to the next.
class RotorSpinner : public Component {
public:
    explicit RotorSpinner(SkeletonRenderer* skeleton = nullptr) : _skeleton(skeleton) {}

    Name Animation{"Spin"};
    int Track = 5;
    float DefaultRate = 0;
    float SpinUpSeconds = 1;
    std::vector<RotorRate> Rates;

    /// Turns a second now.
    float Rate() const { return _rate; }
    /// The speed that the animation playing now asks for.
    float TargetRate() const;
    float Turns() const { return _turns; }
    void CheckFields() const override;
    SkeletonRenderer& GetSkeleton() const { return SkeletonFor(*this, _skeleton); }

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    mutable SkeletonRenderer* _skeleton;
    float _rate = 0;
    float _turns = 0;
    bool _started = false;

    FIELDS(Component, _skeleton, Animation, Track, DefaultRate, SpinUpSeconds, Rates)
};

} // namespace engine
