#pragma once

#include "engine/tween/tweens.h"
#include "templates/sorting/sorting_rules.h"

namespace content::rainbow {

/// Where things lie before they are sorted: a thing takes a place's position, turn and drawing order.
struct Places {
    static void PutAt(templates::SortableObject* thing, const toolkit::RendererObjectPoint& place)
    {
        thing->GetNode()->SetPosition(place.Position());
        thing->GetNode()->SetRotation(place.Rotation());
        thing->SetSortingOrder(place.SortingOrder());
    }

    /// Moves and turns it there at that speed, and makes the place its new start.
    static engine::Sequence MoveTo(templates::SortableObject* thing, const toolkit::RendererObjectPoint& place,
                                   float speed)
    {
        using namespace engine;
        Node* node = thing->GetNode();
        thing->SetSortingOrder(place.SortingOrder());
        const float seconds = glm::distance(node->Position(), place.Position()) / speed;
        Sequence move(node);
        move.Append(TweenMove(node, place.Position(), seconds).SetEase(Ease::Linear))
            .Join(TweenRotate(node, AnglesOf(place.Rotation()), seconds).SetEase(Ease::Linear).OnComplete([thing] {
                thing->PrepareToSorting();
            }));
        return move;
    }

    static engine::Vec3 AnglesOf(engine::Quat rotation) { return glm::degrees(glm::eulerAngles(rotation)); }
};

} // namespace content::rainbow
