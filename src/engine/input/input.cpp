/*
 * Collects input events as they are fed and plays them back to the game frame by frame. InputFeed
 * appends to a queue, and at the input phase BeginFrame ages the last frame's state and applies
 * queued events in order until one would hide something the frame already shows. That event and
 * those behind it wait for the next frame. Input only reads the resulting state, which both
 * classes reach through TheInput.
 */
#include "engine/input/input.h"

#include "engine/core/runtime.h"
#include "engine/core/screen.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

// Key, text and cancel events leave Contact at 0, which may also be the number of a real contact.
struct FedEvent {
    enum class Kind { Press, Move, Lift, CancelAll, PressKey, ReleaseKey, Character };

    Kind What;
    InputFeed::Contact Contact = 0;
    Vec2 Point{};
    /// A key or a byte of text.
    std::size_t Code = 0;
};

/// Turns what was fed into what one frame sees.
class InputState {
public:
    static constexpr int NoFinger = -1;

    InputState()
    {
        // The handler keeps this pointer, so the state must stay at its address for as long as the
        // phase runs.
        Runtime::On(Phase::Input, [this] { BeginFrame(); });
    }

    std::vector<FedEvent> Fed;
    Vec2 FedWheel{};

    std::vector<Touch> Touches;
    int PointerFinger = NoFinger;
    Vec2 PointerPosition{};
    // A key is pressed only when it goes down, but typed again each time a press is fed while it
    // is held.
    KeySet KeysHeld, KeysPressed, KeysTyped, KeysReleased;
    std::string Text;
    Vec2 Wheel{};
    std::function<bool(Vec2)> UiHitTest;

    // Drops the touches at once, but leaves their queued events for IsForgotten to skip. Keys,
    // text and the pointer's position are untouched.
    void ForgetTouchesSoFar()
    {
        // One that was lifted in the last frame has ended already: the next press of its contact is a new touch.
        for (std::size_t i = 0; i < Touches.size(); ++i) {
            if (!Touches[i].IsLifted())
                Forget(_contacts[i]);
        }
        for (const FedEvent& event : Fed) {
            if (event.What == FedEvent::Kind::Press)
                Forget(event.Contact);
        }
        Touches.clear();
        _contacts.clear();
        PointerFinger = NoFinger;
    }

private:
    void Forget(InputFeed::Contact contact)
    {
        // A contact may be both down and in the queue. Listed twice, it would outlast its lift and
        // swallow the next touch.
        if (std::ranges::count(_forgotten, contact) == 0)
            _forgotten.push_back(contact);
    }

    /// A forgotten contact's events pass unseen, up to its lift.
    bool IsForgotten(const FedEvent& event)
    {
        // Without the check of the kind, a key event would be lost whenever contact 0 is
        // forgotten.
        const bool isTouch = event.What == FedEvent::Kind::Press || event.What == FedEvent::Kind::Move ||
                             event.What == FedEvent::Kind::Lift;
        const auto forgotten = std::ranges::find(_forgotten, event.Contact);
        if (!isTouch || forgotten == _forgotten.end())
            return false;
        if (event.What == FedEvent::Kind::Lift)
            _forgotten.erase(forgotten);
        return true;
    }

    void BeginFrame()
    {
        // Must precede the events, since a touch that still counted as begun or moved would refuse
        // its lift.
        AgeTouches();
        KeysPressed = KeysTyped = KeysReleased = {};
        Text.clear();
        Wheel = std::exchange(FedWheel, {});

        auto next = Fed.begin();
        // Stops at the first refusal to keep the order. A press, a move and a lift fed together
        // show as Began, Moved and Ended in three successive frames.
        while (next != Fed.end() && (IsForgotten(*next) || TryApply(*next)))
            ++next;
        Fed.erase(Fed.begin(), next);
    }

    void AgeTouches()
    {
        // Runs backwards, so that erasing an entry does not shift those still to be visited.
        for (std::size_t i = Touches.size(); i-- > 0;) {
            if (!Touches[i].IsLifted()) {
                Touches[i].Phase = TouchPhase::Stationary;
                Touches[i].Delta = {};
                continue;
            }
            // The pointer is given up here and not at the lift, so that WasPointerReleased can
            // still find the touch during the frame in which it ended.
            if (Touches[i].FingerId == PointerFinger)
                PointerFinger = NoFinger;
            Touches.erase(Touches.begin() + i);
            _contacts.erase(_contacts.begin() + i);
        }
    }

    /// False when this frame already shows something that the event would hide; it then waits for the next.
    bool TryApply(const FedEvent& event)
    {
        switch (event.What) {
        case FedEvent::Kind::Press: return TryPress(event.Contact, Clamped(event.Point));
        case FedEvent::Kind::Move: return TryMove(event.Contact, Clamped(event.Point));
        case FedEvent::Kind::Lift: return TryLift(TouchOf(event.Contact), TouchPhase::Ended);
        case FedEvent::Kind::CancelAll: return TryCancelAll();
        case FedEvent::Kind::PressKey: return TryPressKey(event.Code);
        case FedEvent::Kind::ReleaseKey: return TryReleaseKey(event.Code);
        case FedEvent::Kind::Character: return TryType(static_cast<char>(event.Code));
        }
        return true;
    }

    bool TryPress(InputFeed::Contact contact, Vec2 point)
    {
        // A lifted touch still holds its finger number and perhaps the pointer. By waiting a
        // frame, the second of two quick taps can become the pointer as well.
        if (std::ranges::any_of(Touches, &Touch::IsLifted))
            return false;
        if (TouchOf(contact))
            return true;

        // Takes the lowest free number: with fingers 0 and 2 down, the new one is 1.
        int fingerId = 0;
        while (std::ranges::find(Touches, fingerId, &Touch::FingerId) != Touches.end())
            ++fingerId;
        // A finger becomes the pointer only on its press. When the pointer lifts, another finger
        // already down does not take over.
        if (PointerFinger == NoFinger) {
            PointerFinger = fingerId;
            PointerPosition = point;
        }
        Touches.push_back({.FingerId = fingerId, .Position = point});
        _contacts.push_back(contact);
        return true;
    }

    bool TryMove(InputFeed::Contact contact, Vec2 point)
    {
        Touch* touch = TouchOf(contact);
        // A contact that is not down, such as a hovering mouse, moves the pointer only while no
        // finger has it.
        if (!touch) {
            if (PointerFinger == NoFinger)
                PointerPosition = point;
            return true;
        }
        if (point == touch->Position)
            return true;
        // A touch is seen to begin and to end where it really did.
        if (touch->Phase == TouchPhase::Began || touch->IsLifted())
            return false;

        touch->Phase = TouchPhase::Moved;
        // Moves within one frame add up: from 0 to 3 and then to 5 gives a delta of 5.
        touch->Delta += point - touch->Position;
        touch->Position = point;
        if (touch->FingerId == PointerFinger)
            PointerPosition = point;
        return true;
    }

    // A last move gets a frame of its own, so that what is dragged arrives before it is dropped.
    static bool TryLift(Touch* touch, TouchPhase phase)
    {
        if (!touch || touch->IsLifted())
            return true;
        // This holds back the lift of a touch that has just begun, too, so a quick tap is seen to
        // begin in one frame and to end in a later one.
        if (touch->Phase != TouchPhase::Stationary)
            return false;
        touch->Phase = phase;
        return true;
    }

    bool TryCancelAll()
    {
        // No lifts are expected after a cancel, so a contact left in the list would lose its next
        // touch.
        _forgotten.clear();
        bool isDone = true;
        for (Touch& touch : Touches)
            isDone &= TryLift(&touch, TouchPhase::Cancelled);
        for (std::size_t key = 0; key < KeysHeld.size(); ++key)
            isDone &= TryReleaseKey(key);
        return isDone;
    }

    // Keys and text take turns by frame, so that a text field sees them in the order they were typed.
    bool TryPressKey(std::size_t key)
    {
        // A repeat of the same key waits for the next frame, so that none is lost, and a press
        // after a release waits until the release has been seen.
        if (KeysTyped[key] || KeysReleased[key] || !Text.empty())
            return false;
        // Must be worked out before KeysHeld changes, as it tells a first press from a repeat.
        KeysPressed[key] = !KeysHeld[key];
        KeysHeld[key] = KeysTyped[key] = true;
        return true;
    }

    bool TryReleaseKey(std::size_t key)
    {
        // A key that goes down and up between two frames is shown as pressed first and released in
        // the next.
        if (KeysPressed[key])
            return false;
        if (KeysHeld[key])
            KeysReleased[key] = true;
        KeysHeld[key] = false;
        return true;
    }

    bool TryType(char byte)
    {
        // Typing "a", Backspace and "b" at once therefore takes three frames, one for each.
        if (KeysTyped.any())
            return false;
        Text += byte;
        return true;
    }

    Touch* TouchOf(InputFeed::Contact contact)
    {
        const auto found = std::ranges::find(_contacts, contact);
        return found == _contacts.end() ? nullptr : &Touches[found - _contacts.begin()];
    }

    static Vec2 Clamped(Vec2 point)
    {
        // Clamping happens when the event is applied, so the area shown at that time counts, not
        // the one when it was fed.
        const Rect shown = Screen::Shown();
        return glm::clamp(point, shown.Min, shown.Max);
    }

    /// Parallel to `Touches`.
    std::vector<InputFeed::Contact> _contacts;
    std::vector<InputFeed::Contact> _forgotten;
};

InputState& TheInput()
{
    return State<InputState>();
}

const Touch* PointerTouch()
{
    // Finger numbers start at 0, so NoFinger matches no touch and gives null.
    return Input::FindTouch(TheInput().PointerFinger);
}

} // namespace

std::span<const Touch> Input::Touches()
{
    // The span looks into the live list, so it must not be kept beyond the frame or across
    // ForgetTouchesSoFar.
    return TheInput().Touches;
}

const Touch* Input::FindTouch(int fingerId)
{
    const std::span<const Touch> touches = Touches();
    const auto found = std::ranges::find(touches, fingerId, &Touch::FingerId);
    return found == touches.end() ? nullptr : &*found;
}

bool Input::WasPointerPressed()
{
    const Touch* touch = PointerTouch();
    return touch && touch->Phase == TouchPhase::Began;
}

bool Input::IsPointerHeld()
{
    const Touch* touch = PointerTouch();
    return touch && !touch->IsLifted();
}

bool Input::WasPointerReleased()
{
    const Touch* touch = PointerTouch();
    return touch && touch->IsLifted();
}

Vec2 Input::PointerPosition()
{
    // Stays where it last was after the touch has gone.
    return TheInput().PointerPosition;
}

bool Input::IsPointerOverUi()
{
    return IsOverUi(PointerPosition());
}

bool Input::IsOverUi(Vec2 screenPoint)
{
    // Until a test is set, no point counts as over the UI.
    return TheInput().UiHitTest && TheInput().UiHitTest(screenPoint);
}

void Input::SetUiHitTest(std::function<bool(Vec2)> test)
{
    TheInput().UiHitTest = std::move(test);
}

bool Input::WasKeyPressed(Key key)
{
    return TheInput().KeysPressed[static_cast<std::size_t>(key)];
}

bool Input::WasKeyTyped(Key key)
{
    return TheInput().KeysTyped[static_cast<std::size_t>(key)];
}

bool Input::IsKeyHeld(Key key)
{
    return TheInput().KeysHeld[static_cast<std::size_t>(key)];
}

bool Input::WasKeyReleased(Key key)
{
    return TheInput().KeysReleased[static_cast<std::size_t>(key)];
}

std::string_view Input::TypedText()
{
    return TheInput().Text;
}

Vec2 Input::Wheel()
{
    return TheInput().Wheel;
}

void InputFeed::Press(Vec2 point, Contact contact)
{
    TheInput().Fed.push_back({.What = FedEvent::Kind::Press, .Contact = contact, .Point = point});
}

void InputFeed::Move(Vec2 point, Contact contact)
{
    TheInput().Fed.push_back({.What = FedEvent::Kind::Move, .Contact = contact, .Point = point});
}

void InputFeed::Lift(Contact contact)
{
    TheInput().Fed.push_back({.What = FedEvent::Kind::Lift, .Contact = contact});
}

void InputFeed::CancelAll()
{
    // Queued like the other events, so whatever was fed earlier is still shown first.
    TheInput().Fed.push_back({.What = FedEvent::Kind::CancelAll});
}

void InputFeed::ForgetTouchesSoFar()
{
    TheInput().ForgetTouchesSoFar();
}

void InputFeed::PressKey(Key key)
{
    TheInput().Fed.push_back({.What = FedEvent::Kind::PressKey, .Code = static_cast<std::size_t>(key)});
}

void InputFeed::ReleaseKey(Key key)
{
    TheInput().Fed.push_back({.What = FedEvent::Kind::ReleaseKey, .Code = static_cast<std::size_t>(key)});
}

void InputFeed::TypeText(std::string_view utf8)
{
    // The bytes of a character are queued without a gap, and a first byte that is accepted lets
    // the rest follow in the same frame, so a character is not split between frames.
    for (const unsigned char byte : utf8)
        TheInput().Fed.push_back({.What = FedEvent::Kind::Character, .Code = byte});
}

void InputFeed::TurnWheel(Vec2 notches)
{
    // Skips the queue: all turns since the last frame are summed and shown in the next one, even
    // if other events are still waiting.
    TheInput().FedWheel += notches;
}

} // namespace engine
