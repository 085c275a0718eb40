#pragma once

#include "engine/render/renderer.h"

// For a thing drawn by several renderers, which keep their order among themselves when it moves in front or behind.
namespace toolkit {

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

} // namespace toolkit
