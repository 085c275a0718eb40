/*
 * Turns the first finger on the screen into game events and per-frame flags. `Update` finds the
 * finger, drops touches that began on a button, casts a ray through the finger's position and
 * raises down, drag, click or up by the touch's phase. The ray kept from the previous frame serves
 * to measure drags and to report a finger that vanished.
 */
#include "minigame/base_input.h"

#include "engine/ui/ui.h"

namespace minigame {
namespace {

bool IsOnButton(const Touch& touch)
{
    const Node* hit = Ui::HitAt(touch.Position);
    return hit && hit->FindAbove<Button>();
}

} // namespace

bool IsTouched(const Node& node, Vec2 point)
{
    return std::ranges::count(Collision::AllAt2D(point), &node, &Hit::GetNode) > 0;
}

void BaseInput::Update()
{
    if (IsLock)
        return;
    _wasPressed = _wasReleased = false;
    // Must come before `FollowTouch`, which forgets the id of a finger that has gone.
    if (std::exchange(_mayHaveLostTouch, false))
        LiftLostTouch();
    const Touch* touch = FollowTouch();
    if (!touch)
        return;
    // Decided once, at the start: a finger that later slides off the button still stays out of the
    // game.
    if (touch->Phase == TouchPhase::Began)
        _isOnButton = IsOnButton(*touch);
    if (_isOnButton)
        return;

    FingerHit hit = GetHits(GetCamera()->RayThrough(touch->Position));
    _lastHit = hit;
    if (touch->Phase == TouchPhase::Began) {
        _pressTime = Time::Now();
        _isHold = true;
        _wasPressed = true;
        _ray = hit.Ray;
        OnFingerDown.Raise(hit);
    } else if (touch->IsLifted()) {
        _isHold = false;
        _wasReleased = true;
        // With the default delay of 0.2, a touch of 0.15 seconds raises both events, one of 0.3
        // only `OnFingerUp`.
        if (Time::Now() - _pressTime < ClickDelay)
            OnClick.Raise(hit);
        OnFingerUp.Raise(hit);
        ClearSelection();
    } else {
        constexpr float leastDrag = 1e-5f;
        hit.Distance = glm::distance(hit.Point(), Vec2(_ray.Origin));
        if (hit.Distance >= leastDrag)
            OnDrag.Raise(hit);
        // Moves on even after a drag too small to report, so tiny steps do not add up.
        _ray = hit.Ray;
    }
}

const Touch* BaseInput::FollowTouch()
{
    if (_touchId == NoTouch && !Input::Touches().empty())
        _touchId = Input::Touches().front().FingerId;
    const Touch* touch = Input::FindTouch(_touchId);
    if (!touch) {
        _touchId = NoTouch;
        _isOnButton = false;
        ClearSelection();
    }
    return touch;
}

void BaseInput::LiftLostTouch()
{
    const Touch* touch = Input::FindTouch(_touchId);
    // A touch with the same id that has only just begun is a new finger, so the old one did lift.
    if (!_isHold || (touch && touch->Phase != TouchPhase::Began))
        return;
    _isHold = false;
    _wasReleased = true;
    OnFingerUp.Raise(GetHits(_ray));
}

bool BaseInput::Click(const FingerHit& hit, Entity* sender, const scenario::ClickArgs& args)
{
    const Hit& front = hit.Hit2D ? hit.Hit2D : hit.Hit3D;
    auto* clicked = front ? front.Attached<scenario::IClickedObject>() : nullptr;
    if (clicked)
        clicked->OnClick(sender, args);
    return clicked;
}

FingerHit BaseInput::GetHits(const Ray& ray)
{
    const FingerHit hit{Collision::Cast3D(ray), Collision::Cast2D(ray.Origin, ray.Direction), ray};
    // A miss leaves the earlier node selected, so a finger dragged off a thing still remembers it.
    if (hit.Hit3D)
        _selectedObject = hit.Hit3D.GetNode();
    if (hit.Hit2D)
        _selected2DObject = hit.Hit2D.GetNode();
    return hit;
}

void BaseInput::ClearSelection()
{
    _selectedObject = _selected2DObject = nullptr;
}

Camera* BaseInput::GetCamera()
{
    if (!IsAlive(_camera))
        _camera = Camera::Main();
    if (!_camera)
        throw std::logic_error("Touches need a camera");
    return _camera;
}

void BaseInput::SetCamera(Camera* camera)
{
    if (IsAlive(camera))
        _camera = camera;
}

} // namespace minigame
