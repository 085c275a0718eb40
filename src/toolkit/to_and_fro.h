#pragma once

#include "engine/scene/scene.h"

namespace toolkit {

using namespace engine;

/// Moves the node towards `target` by `speed` this frame. True when it has come closer to it than `arrival`.
inline bool StepTowards(Node* node, Vec2 target, float speed, float arrival)
{
    node->SetPosition(MoveTowards(Vec2(node->Position()), target, speed * Time::Delta()));
    return glm::distance(Vec2(node->Position()), target) < arrival;
}

/// Goes to and fro between two ends, a frame at a time: a swimmer's patrol.
struct ToAndFro {
    /// The index of the end it heads for.
    size_t End = 0;

    /// Moves the node towards its end by `speed` this frame. True when it came within `turnDistance` of it, and so
    /// now heads for the other end.
    bool Step(Node* node, const std::vector<Node*>& ends, float speed, float turnDistance)
    {
        if (!StepTowards(node, ends.at(End)->Position(), speed, turnDistance))
            return false;
        End = 1 - End;
        return true;
    }

    Vec2 Target(const std::vector<Node*>& ends) const { return ends.at(End)->Position(); }
};

} // namespace toolkit
