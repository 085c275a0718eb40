#pragma once

#include "content/cast/bicycle.h"
#include "engine/collision/collider.h"
#include "engine/skeleton/bone_links.h"
#include "scenario/companion/animation_tumo.h"

#include <optional>

namespace content::bicycle {

using namespace engine;

ENUM(RiderState, Idle, Drive, Tap, Hello);

/// Tumo on his bicycle: two skeletons that go about together, the bicycle's near side drawn over him.
class Rider {
public:
    float Speed = 2;
    Vec2 RiderOffset{0, 0};
    Vec2 BikeOffset{0, 0};
    /// Where the rider stands, and what a tap must hit. It hangs under the bicycle.
    Collider2D* Collider = nullptr;
    SkeletonRenderer* RiderAnimator = nullptr;
    /// The bicycle's near side, in front of Tumo.
    Renderer* RiderSeparator = nullptr;
    SkeletonRenderer* BikeAnimator = nullptr;
    /// Pull Tumo's paws to the handlebar, as strongly as their weights say.
    std::vector<BoneDriver*> RiderHands;

    void Initialize(Vec2 point);
    Node* Transform() const { return Collider->GetNode(); }
    Vec2 Position() const { return Transform()->Position(); }
    void SetState(RiderState state, bool loop);
    void TumoWelcomes();
    void TapReaction();
    /// Rides there at its speed; `onComplete` runs on arrival.
    void DriveTo(Vec2 point, Action onComplete);
    bool IsDriving() const { return _driving; }
    /// Whether his last ride since `Initialize` is to that point: he is on his way there, or has arrived.
    bool IsBoundFor(Vec2 point) const { return _bound == point; }

    RECORD_FIELDS(Speed, RiderOffset, BikeOffset, Required(Collider), Required(RiderAnimator), Required(RiderSeparator),
                  Required(BikeAnimator), RiderHands)

private:
    void SetHandsWeight(float weight, float seconds, Action then);

    bool _driving = false;
    std::optional<Vec2> _bound;
    /// Counts the taps, so that a reaction cut short by a ride does not switch the collider on.
    int _tapRun = 0;
};

} // namespace content::bicycle
