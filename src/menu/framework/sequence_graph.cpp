/*
 * Walks a graph of windows by copying the reached point into the current one, whose null key means
 * that the graph is not entered.
 */
#include "menu/framework/sequence_graph.h"

namespace menu {

Point::Point(WindowKey key, std::vector<Transition> transitions, bool canQuit, Arguments args)
    : Key(key), Args(std::move(args)), Transitions(std::move(transitions)), CanQuit(canQuit)
{
    // MoveNext relies on this order. Among equal weights the one listed last counts as the
    // heaviest.
    std::stable_sort(Transitions.begin(), Transitions.end());
}

bool Graph::HasNext(WindowKey key) const
{
    return std::ranges::count(TransitionsHere(), key, &Transition::PointKey) > 0;
}

bool Graph::MoveNext(WindowKey key)
{
    if (!IsEntered() && !Points.empty()) {
        _current = Points.front();
        return true;
    }
    if (!HasNext())
        return false;
    // With transitions to A at 1 and B at 2, asking for C leads to B.
    const WindowKey target = HasNext(key) ? key : _current.Transitions.back().PointKey;
    const auto point = std::ranges::find(Points, target, &Point::Key);
    // A key without a point leaves the graph unentered, so the next move starts over.
    _current = point != Points.end() ? *point : Point();
    return true;
}

Graph& Graph::GetEnumerator()
{
    Reset();
    return *this;
}

const std::vector<Transition>& Graph::TransitionsHere() const
{
    return (IsEntered() || Points.empty() ? _current : Points.front()).Transitions;
}

} // namespace menu
