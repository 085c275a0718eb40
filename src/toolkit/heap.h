#pragma once

#include <concepts>
#include <utility>
#include <vector>

namespace toolkit {

/// An item knows its slot in the heap. `CompareTo` is positive for the item that comes out first.
template <class T>
concept IHeapItem = requires(T& item)
{
    item.HeapIndex = 0;
    {
        item.CompareTo(item)
        } -> std::convertible_to<int>;
};

/// A binary heap that can tell whether it holds an item, and move one up, without searching. It does not own its items.
template <IHeapItem T>
class Heap {
public:
    explicit Heap(int maxSize) { _items.reserve(maxSize); }

    int Count() const { return static_cast<int>(_items.size()); }

    bool Contains(const T* item) const
    {
        return item->HeapIndex >= 0 && item->HeapIndex < Count() && _items[item->HeapIndex] == item;
    }

    void Add(T* item)
    {
        item->HeapIndex = Count();
        _items.push_back(item);
        UpdateItem(item);
    }

    /// The heap must not be empty.
    T* RemoveFirst()
    {
        T* first = _items.front();
        Swap(first, _items.back());
        _items.pop_back();
        if (!_items.empty())
            SiftDown(_items.front());
        return first;
    }

    /// For an item whose priority has risen.
    void UpdateItem(T* item)
    {
        while (item->CompareTo(*ParentOf(item)) > 0)
            Swap(item, ParentOf(item));
    }

private:
    /// The first item is its own parent.
    T* ParentOf(const T* item) const { return _items[(item->HeapIndex - 1) / 2]; }

    void SiftDown(T* item)
    {
        for (int left = 2 * item->HeapIndex + 1; left < Count(); left = 2 * item->HeapIndex + 1) {
            const bool takesRight = left + 1 < Count() && _items[left]->CompareTo(*_items[left + 1]) < 0;
            T* child = _items[takesRight ? left + 1 : left];
            if (item->CompareTo(*child) >= 0)
                return;
            Swap(item, child);
        }
    }

    void Swap(T* one, T* other)
    {
        std::swap(_items[one->HeapIndex], _items[other->HeapIndex]);
        std::swap(one->HeapIndex, other->HeapIndex);
    }

    std::vector<T*> _items;
};

} // namespace toolkit
