/*
 * Sends animals over the crossings of a traffic light and changes which lamp is lit.
 * PrepareToTransition sets the colour and gives a random number of the offered walkers a crossing
 * each; TrafficLightTransition later sends those same walkers over and, after the last arrival,
 * goes through yellow to green. The list of walkers links the two calls and holds plain pointers,
 * so the pedestrians must outlive the crossing. ResetTrafficLight empties that list before the
 * light is used again.
 */
#include "content/transport/motorcycle/traffic_light.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "scenario/steps/awaited_step.h"

namespace content::motorcycle {

REGISTER_TYPE(TrafficLight);

Pedestrian::Pedestrian(SkeletonRenderer* animator, AnimationId walkAnimation, AnimationId idleAnimation,
                       Node* defaultParent)
    : _idleAnimation(std::move(idleAnimation)), _walkAnimation(std::move(walkAnimation)), _animator(animator),
      _defaultSortingOrder(animator->SortingOrder()), _defaultParent(defaultParent),
      _defaultScale(animator->GetNode()->LocalScale())
{
}

void Pedestrian::ResetPedestrian() const
{
    Node* node = _animator->GetNode();
    // The parent comes first, because the position and scale set next are relative to it.
    node->SetParent(_defaultParent, Keep::LocalPose);
    node->SetLocalPosition(Vec3(0));
    node->SetLocalScale(_defaultScale);
    _animator->SetSortingOrder(_defaultSortingOrder);
    // A walk still under way would otherwise go on moving and scaling the node after it was put
    // home.
    KillTweens(node);
    scenario::LoopAnimation(_animator, _idleAnimation);
}

void Pedestrian::ChangeSortingOrder(int valueToChange) const
{
    _animator->SetSortingOrder(_animator->SortingOrder() + valueToChange);
}

void Pedestrian::SetTransitionRoute(Node* startPoint, Node* endPoint, bool resetPosition)
{
    // ChangeSortingOrder adds to the current order, so without this the raise from an earlier walk
    // would pile up.
    _animator->SetSortingOrder(_defaultSortingOrder);
    _startPoint = startPoint;
    _endPoint = endPoint;
    Node* node = _animator->GetNode();
    node->SetParent(startPoint, Keep::LocalPose);
    if (resetPosition)
        node->SetLocalPosition(Vec3(0));
}

void Pedestrian::WalkAlongRoute(Action onArrived) const
{
    ChangeSortingOrder(WalkingOrderRaise);
    Node* node = _animator->GetNode();
    scenario::LoopAnimation(_animator, _walkAnimation);
    TweenScale(node, Vec3(WalkedScale), _walkingSpeed).SetEase(Ease::Linear);
    // Scale and move take the same time, so the move alone reports the arrival. The end point is
    // read once, at the start, and the callback keeps this pedestrian's address until then.
    TweenMove(node, Vec2(_endPoint->Position()), _walkingSpeed)
        .SetEase(Ease::Linear)
        .OnComplete([this, onArrived = std::move(onArrived)] {
            scenario::LoopAnimation(_animator, _idleAnimation);
            if (onArrived)
                onArrived();
        });
}

void TrafficLight::CheckFields() const
{
    for (const RoadTransitionRoute& route : _roadTransitionRoutes)
        if (route.StartPoint == route.EndPoint)
            throw ContentError("a crossing of a traffic light goes nowhere");
}

Node* TrafficLight::LampOf(TrafficLightColor color) const
{
    switch (color) {
    case TrafficLightColor::Green: return _greenLight;
    case TrafficLightColor::Yellow: return _yellowLight;
    case TrafficLightColor::Red: break;
    }
    return _redLight;
}

void TrafficLight::SetLightColor(TrafficLightColor colorToSet)
{
    // LightColor starts as yellow, so a first call with yellow leaves the lamps as they are.
    if (colorToSet == LightColor)
        return;
    _greenLight->SetActive(colorToSet == TrafficLightColor::Green);
    _yellowLight->SetActive(colorToSet == TrafficLightColor::Yellow);
    _redLight->SetActive(colorToSet == TrafficLightColor::Red);
    LightColor = colorToSet;
}

void TrafficLight::ResetTrafficLight()
{
    // PrepareToTransition counts walkers already listed towards its limit, so leftovers would take
    // the place of new ones.
    _pedestrians.clear();
    IsChecked = false;
}

void TrafficLight::PrepareToTransition(const std::vector<Pedestrian*>& pedestriansToAdd, TrafficLightColor colorToSet)
{
    SetLightColor(colorToSet);
    const int routes = static_cast<int>(_roadTransitionRoutes.size());
    const int least = colorToSet == TrafficLightColor::Green ? 0 : 1;
    // The upper bound is exclusive: with three crossings a red light draws 1 to 3 walkers and a
    // green one 0 to 3. Fewer are placed if fewer are offered.
    const int count = routes == 0 ? 0 : Random::Range(std::min(least, routes), routes + 1);
    for (size_t i = 0; i < pedestriansToAdd.size(); ++i) {
        if (std::ssize(_pedestrians) >= count || std::ssize(_pedestrians) >= routes)
            break;
        Pedestrian* pedestrian = pedestriansToAdd[i];
        _pedestrians.push_back(pedestrian);
        pedestrian->SetTransitionRoute(_roadTransitionRoutes[i].StartPoint, _roadTransitionRoutes[i].EndPoint, true);
        // Walker i takes crossing i and drops i in the sorting order. With a default of 10, the
        // third stands at 8 and walks at 78.
        pedestrian->ChangeSortingOrder(-static_cast<int>(i));
    }
}

void TrafficLight::TrafficLightTransition(Action onComplete)
{
    // Runs after the last arrival: 0.8 seconds later yellow, another 0.8 later green. Only then is
    // the list cleared, so Pedestrians() still gives the walkers while they cross.
    auto turnGreen = [this, onComplete = std::move(onComplete)] {
        SetTrafficLightColorSmooth(
            TrafficLightColor::Green,
            [this, onComplete] {
                _pedestrians.clear();
                if (onComplete)
                    onComplete();
            },
            0.8f);
    };
    // With nobody to cross, no arrival would come to start the change.
    if (_pedestrians.empty())
        return turnGreen();
    const Action crossed = scenario::AfterAll(_pedestrians.size(), turnGreen);
    for (const Pedestrian* pedestrian : _pedestrians)
        pedestrian->WalkAlongRoute(crossed);
}

void TrafficLight::SetTrafficLightColorSmooth(TrafficLightColor colorToSet, Action onComplete, float colorsSwitchDelta)
{
    // Each change takes a number, and a delayed step whose number is no longer the latest quits
    // without running its onComplete. If run 2 starts while run 1 waits for yellow, run 1 ends
    // there.
    const int run = ++_colorRun;
    Delay(this, colorsSwitchDelta, [this, run, colorToSet, colorsSwitchDelta, onComplete = std::move(onComplete)] {
        if (run != _colorRun)
            return;
        SetLightColor(TrafficLightColor::Yellow);
        Delay(this, colorsSwitchDelta, [this, run, colorToSet, onComplete] {
            // Checked again, since a newer change may have started during the yellow phase.
            if (run != _colorRun)
                return;
            SetLightColor(colorToSet);
            if (onComplete)
                onComplete();
        });
    });
}

void TrafficLight::PlayLightParticle(TrafficLightColor colorToPlay)
{
    // The particle is optional, so a light without one skips the effect.
    if (!_correctColorParticle)
        return;
    _correctColorParticle->GetNode()->SetPosition(Vec2(LampOf(colorToPlay)->Position()));
    _correctColorParticle->Play();
}

} // namespace content::motorcycle
