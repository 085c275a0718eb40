/*
 * A tap-to-find round over a list of vehicles and a list of wrong items. The start puts the
 * vehicles back on their start points, then keeps input locked until the task has been spoken and
 * the finger shown. After that OnFingerDown sorts the taps: a vehicle not yet found goes to
 * RightDecision and drives off, anything else counts as a mistap. IsSelected is the state the
 * parts share: it decides which vehicles the hints may point at and when the game is won.
 */
#include "content/transport/motorcycle/find_two_wheels_transport.h"

#include "foundation/feature.h"

namespace content::motorcycle {

REGISTER_TYPE(FindTwoWheelsTransport);

void Transport::PrepareTransport()
{
    // A drive left over from an earlier run would otherwise go on pulling the vehicle away from
    // its start point.
    KillTweens(Transform);
    IsSelected = false;
    Transform->SetPosition(Vec2(StartPoint->Position()));
    Transform->SetLocalScale(StartPoint->LocalScale());
    Collider->SetEnabled(true);
}

void Transport::SelectTransport()
{
    IsSelected = true;
    // Without its collider the vehicle cannot be hit again while it drives off.
    Collider->SetEnabled(false);
    const Vec2 to = HiddenPoint->Position();
    // The pace is the same whatever the distance: 12 units at speed 6 take 2 seconds. The floor of
    // 0.01 keeps a Speed of zero or less from giving an endless or negative time.
    const float seconds = glm::distance(Vec2(Transform->Position()), to) / std::max(Speed, 0.01f);
    TweenMove(Transform, to, seconds).SetEase(Ease::Linear);
}

void FindTwoWheelsTransport::CheckFields() const
{
    HintedGame::CheckFields();
    // OnFingerDown looks a vehicle up by the node of the collider that was hit, so a collider on a
    // child node would never match Transform.
    for (const Transport& transport : _transportObjects)
        if (transport.Collider->GetNode() != transport.Transform)
            throw ContentError("a vehicle to find must have its collider on its own node");
}

void FindTwoWheelsTransport::OnInitializeHelpers()
{
    // The finger starts the idle ladder again, so the task is not said again while the child is idle: a task at 17 s
    // could never come, and is not registered.
    NameHint("ScaleItems", [this] { ScaleItems(); });
    NameHint("ShowFinger", [this] { ShowFinger(); });
}

void FindTwoWheelsTransport::OnStartScenario()
{
    for (Transport& transport : _transportObjects)
        transport.PrepareTransport();
    BaseInput.IsLock = true;
    After(StartDelay, [this] {
        ListenTo(&FindTwoWheelsTransport::OnFingerDown);
        PlayTaskSound(true, [this] {
            if (HasEnded())
                return;
            ShowFinger();
            BaseInput.IsLock = false;
        });
    });
}

Transport* FindTwoWheelsTransport::GetTransportByTransform(const Node* transform)
{
    const auto found = std::ranges::find(_transportObjects, transform, &Transport::Transform);
    return found == _transportObjects.end() ? nullptr : &*found;
}

void FindTwoWheelsTransport::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock || HasEnded())
        return;
    TimeHelpInvoker.Reset();
    const Node* touched = hit.Hit2D ? hit.Hit2D.GetNode() : nullptr;
    if (Transport* transport = touched ? GetTransportByTransform(touched) : nullptr;
        transport && !transport->IsSelected) {
        PlayShortParticlesAtPoint(hit.Point());
        PlayActionSound(ActionSound::RightAction);
        return RightDecision(*transport);
    }
    if (touched && std::ranges::find(_incorrectItems, touched) != _incorrectItems.end()) {
        Node* item = const_cast<Node*>(touched);
        KillTweens(item);
        ShakeScale(item, Vec3(0.1f), 1);
    }
    // A wrong item shakes and still lands here, as does a tap on nothing.
    MisTap();
}

void FindTwoWheelsTransport::RightDecision(Transport& transport)
{
    ResetHelpers();
    MisTapHelpInvoker.Reset();
    transport.SelectTransport();
    if (std::ranges::all_of(_transportObjects, &Transport::IsSelected)) {
        StopListening();
        CelebrateAndEnd();
    }
}

void FindTwoWheelsTransport::ResetHelpers()
{
    HideFinger();
    TerminateTaskSound();
}

std::vector<Transport*> FindTwoWheelsTransport::GetHelpedTransport()
{
    std::vector<Transport*> left;
    for (Transport& transport : _transportObjects)
        if (!transport.IsSelected)
            left.push_back(&transport);
    return left;
}

void FindTwoWheelsTransport::ScaleItems()
{
    for (const Transport* transport : GetHelpedTransport())
        Punch(transport->Transform, 0.3f);
}

void FindTwoWheelsTransport::ShowFinger()
{
    const std::vector<Transport*> left = GetHelpedTransport();
    if (left.empty())
        return;
    const Transport* transport = foundation::Feature::Some(left);
    ShowFingerAtPoint(Vec2(transport->Transform->Position()) + transport->FingerHelperOffset);
}

} // namespace content::motorcycle
