#pragma once

#include "engine/core/math.h"

namespace engine {

/// One finger on the UI, or the mouse. Points are pixels of the screen, which are a canvas's world units.
struct PointerEvent {
    Vec2 Position{};
    Vec2 PressPosition{};
    /// Since the previous frame.
    Vec2 Delta{};
    /// Notches; +y is away from the user.
    Vec2 Wheel{};
};

// A touch lands on the topmost graphic that takes hits. For each of these interfaces, it then goes to the nearest node
// at or above that graphic which has an enabled component with the interface, and to all such components there.

class IPressTarget {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Also when the touch is cancelled, or turns into a drag of something else.
    virtual void OnPointerUp(const PointerEvent& event) {}

protected:
    ~IPressTarget() = default;
};

class IClickTarget {
public:
    /// The finger was lifted where it came down, and nothing was dragged in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickTarget() = default;
};

/// One finger at a time drags a node.
class IDragTarget {
public:
    /// A finger has come down and may begin to drag.
    virtual void OnInitializePotentialDrag(const PointerEvent& event) {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    /// In every frame in which the finger moves.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) {}

protected:
    ~IDragTarget() = default;
};

class IWheelTarget {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~IWheelTarget() = default;
};

} // namespace engine
