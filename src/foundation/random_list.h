#pragma once

#include "foundation/feature.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <vector>

namespace foundation {

using namespace engine;

template <class T>
class IPointGenerator {
public:
    virtual ~IPointGenerator() = default;
    virtual T GetNextElement() = 0;
};

enum class DrawOrder {
    /// A draw steps past the element drawn last, across a refill too, so that a child never gets the same twice
    /// running.
    AvoidRepeats,
    /// A shuffled stack, full from the start: what was added last comes next, and a new cycle may open with a repeat.
    Stack,
};

/// A shuffle bag: every element once per cycle, in random order, refilled when it runs dry.
template <class T>
class RandomList final : public IPointGenerator<T> {
public:
    RandomList() = default;
    RandomList(std::initializer_list<T> elements) : _own(elements) {}

    /// Copies the elements.
    template <std::ranges::input_range Elements>
    explicit RandomList(const Elements& elements, DrawOrder order = DrawOrder::AvoidRepeats)
        : _own(std::ranges::begin(elements), std::ranges::end(elements)), _order(order)
    {
        if (order == DrawOrder::Stack)
            Reset();
    }

    /// A bag over a list that outlives it: each sees what the other adds or removes.
    static RandomList Sharing(std::vector<T>& elements)
    {
        RandomList bag;
        bag._shared = &elements;
        return bag;
    }

    /// A bag without elements gives `T{}`.
    T Get()
    {
        if (_left.empty())
            Reset();
        if (_left.empty())
            return T{};

        const auto drawn = _left.begin() + NextIndex();
        _lastDrawn = std::move(*drawn);
        _left.erase(drawn);
        return _lastDrawn;
    }

    T GetNextElement() override { return Get(); }

    /// The element can be drawn in the current cycle already.
    void Add(T element)
    {
        All().push_back(element);
        _left.push_back(std::move(element));
    }

    /// From later cycles only.
    bool RemoveFromAll(const T& element) { return RemoveFirst(All(), element); }

    /// From the current cycle only. A stack loses every equal element, and is turned over in the search.
    bool RemoveLeft(const T& element)
    {
        if (_order == DrawOrder::AvoidRepeats)
            return RemoveFirst(_left, element);
        if (std::erase(_left, element) == 0)
            return false;
        std::ranges::reverse(_left);
        return true;
    }

    bool Remove(const T& element)
    {
        const T unwanted = element; // It may be one of the shared list's own.
        RemoveLeft(unwanted);
        return RemoveFromAll(unwanted);
    }

    int Count() const { return static_cast<int>((_shared ? *_shared : _own).size()); }
    int CountLeft() const { return static_cast<int>(_left.size()); }

    /// Begins a new, full cycle.
    void Reset()
    {
        _left = All();
        Feature::Shuffle(_left);
    }

    /// Ends the current cycle.
    void Dispose() { _left.clear(); }

    // `while (bag.MoveNext()) Use(bag.Current());` draws the rest of the cycle: it is Current that draws.
    bool MoveNext() const { return !_left.empty(); }
    T Current() { return Get(); }

private:
    static bool RemoveFirst(std::vector<T>& list, const T& element)
    {
        const auto found = std::find(list.begin(), list.end(), element);
        if (found == list.end())
            return false;
        list.erase(found);
        return true;
    }

    std::vector<T>& All() { return _shared ? *_shared : _own; }

    int NextIndex() const
    {
        if (_order == DrawOrder::Stack)
            return CountLeft() - 1;
        const int index = engine::Random::Range(0, CountLeft());
        return _left[static_cast<size_t>(index)] == _lastDrawn ? (index + 1) % CountLeft() : index;
    }

    std::vector<T> _own;
    std::vector<T>* _shared = nullptr;
    std::vector<T> _left;
    T _lastDrawn{};
    DrawOrder _order = DrawOrder::AvoidRepeats;
};

template <std::ranges::input_range Elements, class... Order>
RandomList(const Elements&, Order...) -> RandomList<std::ranges::range_value_t<Elements>>;

} // namespace foundation
