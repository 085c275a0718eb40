#pragma once

#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::motorcycle {

using namespace engine;
using scenario::AnimationId;

ENUM(TrafficLightColor, Green, Yellow, Red);

/// One way across the road: where a walker waits, and where it walks to.
struct RoadTransitionRoute {
    Node* StartPoint = nullptr;
    Node* EndPoint = nullptr;

    RECORD_FIELDS(Required(StartPoint), Required(EndPoint))
};

/// An animal that crosses the road at a red light.
class Pedestrian {
public:
    Pedestrian(SkeletonRenderer* animator, AnimationId walkAnimation, AnimationId idleAnimation, Node* defaultParent);

    SkeletonRenderer* Animator() const { return _animator; }

    /// Back home, as it was made.
    void ResetPedestrian() const;
    void ChangeSortingOrder(int valueToChange) const;
    /// Stands it at the start of a crossing, which it goes along with.
    void SetTransitionRoute(Node* startPoint, Node* endPoint, bool resetPosition);
    /// Walks over the road and away from us, and stands there; `onArrived` runs then.
    void WalkAlongRoute(Action onArrived) const;

    static constexpr float WalkedScale = 0.42f;
    static constexpr int WalkingOrderRaise = 70;

private:
    AnimationId _idleAnimation;
    AnimationId _walkAnimation;
    /// How long the walk over the road takes.
    float _walkingSpeed = 2;
    SkeletonRenderer* _animator;
    Node* _startPoint = nullptr;
    Node* _endPoint = nullptr;
    int _defaultSortingOrder;
    Node* _defaultParent;
    Vec3 _defaultScale;
};

/// A traffic light by the road: three lamps of which one is lit, its stop line, the point where it counts as passed
/// and one behind its crossing, and the crossings over which the animals walk while it is red. The lights follow one
/// another along the road, each naming the next.
class TrafficLight : public Component {
public:
    TrafficLightColor LightColor = TrafficLightColor::Yellow;
    bool IsChecked = false;

    Node* PreTransitionPoint() const { return _preTransitionPoint; }
    Node* PostTransitionPoint() const { return _postTransitionPoint; }
    Node* CheckPoint() const { return _checkPoint; }
    Node* Head() const { return _head; }
    TrafficLight* NextTraffic() const { return _nextTraffic; }
    /// Where the hint finger points: at the yellow lamp, in the middle.
    Vec2 HelperPosition() const { return _yellowLight->Position(); }
    const std::vector<Pedestrian*>& Pedestrians() const { return _pedestrians; }

    /// Lights that lamp alone; nothing happens when the light already shows that colour.
    void SetLightColor(TrafficLightColor colorToSet);
    void ResetTrafficLight();
    /// Sets the colour and places the animals that will cross: one at least when it is red, one a crossing.
    void PrepareToTransition(const std::vector<Pedestrian*>& pedestriansToAdd, TrafficLightColor colorToSet);
    /// The animals cross, then the light turns yellow and green; `onComplete` runs once it is green.
    void TrafficLightTransition(Action onComplete);
    /// Through yellow to that colour, `colorsSwitchDelta` seconds each.
    void SetTrafficLightColorSmooth(TrafficLightColor colorToSet, Action onComplete, float colorsSwitchDelta);
    void PlayLightParticle(TrafficLightColor colorToPlay);

    void CheckFields() const override;

private:
    Node* LampOf(TrafficLightColor color) const;

    Node* _greenLight = nullptr;
    Node* _yellowLight = nullptr;
    Node* _redLight = nullptr;
    Node* _preTransitionPoint = nullptr;
    Node* _postTransitionPoint = nullptr;
    ParticleSystem* _correctColorParticle = nullptr;
    TrafficLight* _nextTraffic = nullptr;
    Node* _head = nullptr;
    Node* _checkPoint = nullptr;
    std::vector<RoadTransitionRoute> _roadTransitionRoutes;
    std::vector<Pedestrian*> _pedestrians;
    /// Counts the smooth changes, so that a newer one takes over from one under way.
    int _colorRun = 0;

    FIELDS(Component, Required(_greenLight), Required(_yellowLight), Required(_redLight), Required(_preTransitionPoint),
           Required(_postTransitionPoint), _correctColorParticle, Required(_nextTraffic), Required(_head),
           Required(_checkPoint), _roadTransitionRoutes)
};

} // namespace content::motorcycle
