#pragma once

#include "engine/render/renderer.h"

namespace templates {

using namespace engine;

template <std::derived_from<Sortable> T>
void ShiftSortingOrders(const std::vector<T*>& renderers, int delta)
{
    for (Sortable* renderer : renderers)
        renderer->SetSortingOrder(renderer->SortingOrder() + delta);
}

/// Shifts them all by as much as brings `main` to `order`.
template <std::derived_from<Sortable> T>
void SortAround(const Sortable* main, const std::vector<T*>& renderers, int order)
{
    ShiftSortingOrders(renderers, order - main->SortingOrder());
}

/// A character or picture that a game takes over from the story, and gives back at its end.
class BorrowedVisual {
public:
    /// Puts it on the container's origin, unturned and at scale 1.
    void Take(AnyNode visual, Node* container);
    /// It stays where it is in the world.
    void GiveBack() const;

private:
    Node* _visual = nullptr;
    Node* _defaultParent = nullptr;
};

} // namespace templates
