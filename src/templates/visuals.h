#pragma once

#include "toolkit/sorting_orders.h"

namespace templates {

using namespace engine;
using toolkit::ShiftSortingOrders;
using toolkit::SortAround;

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
