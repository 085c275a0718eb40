/*
 * Follows each finger from press to lift and sends pointer events to the nodes it chose at the
 * press. Route runs once per UI input phase, before the back key is handled. Press records up to
 * three nodes for a finger, which may differ, as with a button inside a scrolling list. Move and
 * Lift then work from that record, whatever lies under the finger by then, except that a click
 * needs a second look. The wheel keeps no record and goes to what is under the pointer.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/back_key.h"
#include "engine/ui/canvas_stack.h"

namespace engine {
namespace {

template <class Target>
void SendPointerEvent(Node* node, void (Target::*handler)(const PointerEvent&), const PointerEvent& event)
{
    // By index, because a handler may add components.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i].get();
        // Tested when its turn comes, so a component that an earlier handler disabled gets
        // nothing.
        if (auto* target = dynamic_cast<Target*>(component); target && component->IsInPlay())
            Guarded("a pointer event", component, [&] { (target->*handler)(event); });
    }
}

Node* UiNodeAt(Vec2 point)
{
    return State<CanvasStack>().HitAt(point);
}

} // namespace

PointerRouter::PointerRouter()
{
    Runtime::On(Phase::UiInput, [this] {
        Route();
        BackKey::Route();
    });
}

void PointerRouter::Route()
{
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) {
            Press(touch);
            continue;
        }
        const auto finger = std::ranges::find(_fingers, touch.FingerId, &Finger::Id);
        // The press hit nothing or was turned away, so the finger is ignored until it comes down
        // again.
        if (finger == _fingers.end())
            continue;
        const Vec2 delta = touch.Position - std::exchange(finger->Event.Position, touch.Position);
        finger->Event.Delta = delta;
        // Comes before the lift, so a last jump in the lifting frame can still turn a tap into a
        // drag.
        if (delta != Vec2(0))
            Move(*finger);
        if (touch.IsLifted()) {
            Lift(*finger, touch.Phase == TouchPhase::Cancelled);
            _fingers.erase(finger);
        }
    }

    if (Input::Wheel() != Vec2(0)) {
        const PointerEvent event{.Position = Input::PointerPosition(), .Wheel = Input::Wheel()};
        SendPointerEvent(NodeHandling<IWheelTarget>(UiNodeAt(event.Position)), &IWheelTarget::OnScroll, event);
    }
}

void PointerRouter::Press(const Touch& touch)
{
    // A finger of the same number that the scene before left down is gone.
    std::erase_if(_fingers, [&](const Finger& other) { return other.Id == touch.FingerId; });
    Node* hit = UiNodeAt(touch.Position);
    if (!hit)
        return;
    Node* dragged = NodeHandling<IDragTarget>(hit);
    // A second finger on the same drag node is dropped entirely: it sends no press and no click
    // either.
    if (dragged && std::ranges::any_of(_fingers, [&](const Finger& other) { return other.Dragged.Get() == dragged; }))
        return;

    const Finger& finger = _fingers.emplace_back(Finger{.Id = touch.FingerId,
                                                        .Event = {touch.Position, touch.Position},
                                                        .Pressed = NodeHandling<IPressTarget>(hit),
                                                        .Clicked = NodeHandling<IClickTarget>(hit),
                                                        .Dragged = dragged});
    SendPointerEvent(finger.Pressed.Get(), &IPressTarget::OnPointerDown, finger.Event);
    SendPointerEvent(dragged, &IDragTarget::OnInitializePotentialDrag, finger.Event);
}

void PointerRouter::Move(Finger& finger)
{
    if (!finger.Dragged)
        return;
    if (!finger.IsDragging) {
        // Something that is both pressed and dragged, like a slider, has no click to protect.
        const bool isOwnDrag = finger.Pressed == finger.Dragged && !finger.Clicked;
        // Measured straight from the press, not along the path: 15 right and 15 up is about 21 and
        // no drag yet, 20 and 15 is 25 and begins one.
        if (!isOwnDrag && glm::distance(finger.Event.Position, finger.Event.PressPosition) < DragThreshold)
            return;
        finger.IsDragging = true;
        finger.Clicked = nullptr;
        // Clearing the pressed node keeps Lift from sending a second release. A node that is both
        // pressed and dragged keeps its press until the finger lifts.
        if (finger.Pressed != finger.Dragged)
            SendPointerEvent(std::exchange(finger.Pressed, nullptr).Get(), &IPressTarget::OnPointerUp, finger.Event);
        SendPointerEvent(finger.Dragged.Get(), &IDragTarget::OnBeginDrag, finger.Event);
    }
    // Follows OnBeginDrag at once in the same frame. Its delta is this frame's movement only, not
    // the whole way from the press.
    SendPointerEvent(finger.Dragged.Get(), &IDragTarget::OnDrag, finger.Event);
}

void PointerRouter::Lift(Finger finger, bool isCancelled)
{
    // Decided before any handler runs, because the release may change what lies under the finger.
    // A cancelled touch still gets its release and end of drag, but no click.
    const bool isClick = !isCancelled && finger.Clicked &&
                         NodeHandling<IClickTarget>(UiNodeAt(finger.Event.Position)) == finger.Clicked.Get();
    SendPointerEvent(finger.Pressed.Get(), &IPressTarget::OnPointerUp, finger.Event);
    if (isClick)
        SendPointerEvent(finger.Clicked.Get(), &IClickTarget::OnPointerClick, finger.Event);
    if (finger.IsDragging)
        SendPointerEvent(finger.Dragged.Get(), &IDragTarget::OnEndDrag, finger.Event);
}

} // namespace engine
