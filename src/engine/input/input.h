#pragma once

#include "engine/core/math.h"

#include <functional>
#include <span>
#include <string_view>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen, or the mouse while its button is held.
struct Touch {
    /// The lowest number that was free when the finger came down.
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    /// Pixels of the game's screen, origin lower left.
    Vec2 Position{};
    /// The way travelled since the previous frame.
    Vec2 Delta{};

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

enum class Key { Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Paste, Count };

/// What the player does in this frame. Reading consumes nothing: every reader sees the same.
class Input {
public:
    /// In the order in which they began. A lifted touch stays listed for the frame of its lift.
    static std::span<const Touch> Touches();
    static const Touch* FindTouch(int fingerId);

    /// The pointer is the finger that came down first, seen as a button. In the frame of the press it is
    /// both pressed and held; it is never pressed and released in one frame.
    static bool WasPointerPressed();
    static bool IsPointerHeld();
    static bool WasPointerReleased();
    /// Where the pointer is or last was; follows a hovering mouse too.
    static Vec2 PointerPosition();

    static bool IsPointerOverUi();
    static bool IsOverUi(Vec2 screenPoint);
    /// The UI module answers the two questions above through this test.
    static void SetUiHitTest(std::function<bool(Vec2 screenPoint)> test);

    static bool WasKeyPressed(Key key);
    /// Pressed, or repeated by the keyboard while held: what a text field wants.
    static bool WasKeyTyped(Key key);
    static bool IsKeyHeld(Key key);
    static bool WasKeyReleased(Key key);
    static bool WasBackPressed() { return WasKeyPressed(Key::Escape); }

    /// The UTF-8 text typed since the previous frame.
    static std::string_view TypedText();
    /// Notches turned since the previous frame; +y is away from the user.
    static Vec2 Wheel();
};

/// Where input comes in: from the window, or from a program that plays the game. What is fed shows in `Input`
/// from the next frame on, in order; a press and its release are spread over two frames, so no tap is lost.
class InputFeed {
public:
    /// The device's own number for a finger. Any value will do, as long as it lasts from press to lift.
    using Contact = long long;
    static constexpr Contact Mouse = -1;

    /// Points are pixels of the game's screen, origin lower left, and are clamped to it.
    static void Press(Vec2 point, Contact contact = Mouse);
    /// Without a press before it, this is a hovering mouse.
    static void Move(Vec2 point, Contact contact = Mouse);
    static void Lift(Contact contact = Mouse);
    /// Ends every touch as cancelled and lets go of every key, as when the window loses the focus.
    static void CancelAll();
    /// The touches that are down now, or fed and on their way, began on what was shown before: from now on nothing
    /// sees them, to their end. A scene that replaces another calls it, so that a late tap on the screen before, as
    /// on a button of a screen that moved on by itself, does not press what the next one shows in that place.
    static void ForgetTouchesSoFar();

    /// Pressing a key that is held already is the keyboard's repeat.
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void TypeText(std::string_view utf8);
    static void TurnWheel(Vec2 notches);
};

} // namespace engine
