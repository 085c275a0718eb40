#pragma once

#include "toolkit/heap.h"

#include <algorithm>
#include <unordered_set>

namespace toolkit {

/// What the last search left on a node of the class `T`, which derives from this.
template <class T>
struct PathNode {
    int GCost = 0;
    int HCost = 0;
    T* Parent = nullptr;
    int HeapIndex = 0;

    int FCost() const { return GCost + HCost; }
    /// The cheaper node compares greater.
    int CompareTo(const PathNode& other) const
    {
        return FCost() != other.FCost() ? other.FCost() - FCost() : other.HCost - HCost;
    }
};

/// A* among about `nodeCount` nodes. `distance(a, b)` is both the cost of a step and the estimate of what is left.
/// The path includes both ends, and is empty when there is none.
template <class T, class NeighborsOf, class Distance>
std::vector<T*> SearchPath(T* start, const T* end, int nodeCount, NeighborsOf neighborsOf, Distance distance)
{
    Heap<T> open(nodeCount);
    std::unordered_set<const T*> closed;
    start->GCost = 0;
    start->Parent = nullptr;
    open.Add(start);
    while (open.Count() > 0) {
        T* current = open.RemoveFirst();
        if (current == end) {
            std::vector<T*> path;
            for (; current; current = current->Parent)
                path.push_back(current);
            std::ranges::reverse(path);
            return path;
        }
        closed.insert(current);

        for (T* neighbor : neighborsOf(current)) {
            const int cost = current->GCost + distance(current, neighbor);
            const bool isOpen = open.Contains(neighbor);
            if (closed.contains(neighbor) || (isOpen && cost >= neighbor->GCost))
                continue;
            neighbor->GCost = cost;
            neighbor->HCost = distance(neighbor, end);
            neighbor->Parent = current;
            if (isOpen)
                open.UpdateItem(neighbor);
            else
                open.Add(neighbor);
        }
    }
    return {};
}

} // namespace toolkit
