#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// The nearest node at or above `node` with an enabled component of this interface.
template <class Target>
Node* NodeHandling(Node* node)
{
    const auto handles = [](const auto& component) {
        return component->IsInPlay() && dynamic_cast<Target*>(component.get());
    };
    while (node && std::ranges::none_of(node->Components(), handles))
        node = node->Parent();
    return node;
}

/// Turns touches into presses, clicks and drags of what they land on.
class PointerRouter {
public:
    /// Generous, because small fingers slip while they tap.
    static constexpr float DragThreshold = 24;

    PointerRouter();

private:
    struct Finger {
        int Id = 0;
        PointerEvent Event;
        Ref<Node> Pressed;
        Ref<Node> Clicked;
        Ref<Node> Dragged;
        bool IsDragging = false;
    };

    void Route();
    void Press(const Touch& touch);
    void Move(Finger& finger);
    void Lift(Finger finger, bool isCancelled);

    std::vector<Finger> _fingers;
};

} // namespace engine
