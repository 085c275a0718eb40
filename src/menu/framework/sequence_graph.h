#pragma once

#include "menu/framework/window.h"

namespace menu {

struct Transition {
    float Weight = 0;
    WindowKey PointKey;

    bool operator==(const Transition&) const = default;
    bool operator<(const Transition& other) const { return Weight < other.Weight; }
};

/// One window of a sequence.
struct Point {
    Point() = default;
    Point(WindowKey key, std::vector<Transition> transitions, bool canQuit, Arguments args = {});

    WindowKey Key;
    Arguments Args;
    /// The heaviest is the last.
    std::vector<Transition> Transitions;
    /// A request for which there is no transition leaves the graph.
    bool CanQuit = false;
};

/// A road through several windows that do not know each other. It is entered at its first point.
class Graph {
public:
    explicit Graph(std::vector<Point> points) : Points(std::move(points)) {}

    const std::vector<Point> Points;

    /// An empty point until the graph is entered, and after a transition that leads nowhere.
    const Point& Current() const { return _current; }

    bool HasNext() const { return !TransitionsHere().empty(); }
    bool HasNext(WindowKey key) const;
    /// Takes the lightest transition to the key, or else the heaviest of all. False at a dead end.
    bool MoveNext(WindowKey key = {});
    void Reset() { _current = {}; }
    void Dispose() { Reset(); }
    /// For a walk from the entry: `while (walk.MoveNext())`.
    Graph& GetEnumerator();

private:
    bool IsEntered() const { return !_current.Key.IsNull(); }
    const std::vector<Transition>& TransitionsHere() const;

    Point _current;
};

} // namespace menu
