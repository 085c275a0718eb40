#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace foundation {

/// A list whose indices wrap round: -1 is the last element, and Count() is the first again.
template <class T>
class LoopList {
public:
    LoopList() = default;
    LoopList(std::initializer_list<T> elements) : _content(elements) {}
    explicit LoopList(std::vector<T> elements) : _content(std::move(elements)) {}

    T& operator[](int index) { return _content[static_cast<size_t>(LoopedIndex(index))]; }
    const T& operator[](int index) const { return _content[static_cast<size_t>(LoopedIndex(index))]; }

    int Count() const { return static_cast<int>(_content.size()); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when the list does not hold the item.
    int IndexOf(const T& item) const
    {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    /// Throws std::out_of_range while the list is empty.
    int LoopedIndex(int index) const
    {
        if (_content.empty())
            throw std::out_of_range("An empty LoopList has no element at any index");
        const int remainder = index % Count();
        return remainder < 0 ? remainder + Count() : remainder;
    }

    void Add(T item) { _content.push_back(std::move(item)); }

    /// Count() wraps like any other index, so it inserts at the front. Add appends.
    void Insert(int index, T item)
    {
        const int position = _content.empty() && index == 0 ? 0 : LoopedIndex(index);
        _content.insert(begin() + position, std::move(item));
    }

    void RemoveAt(int index) { _content.erase(begin() + LoopedIndex(index)); }

    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void Clear() { _content.clear(); }

    void CopyTo(std::span<T> array, size_t arrayIndex) const
    {
        if (arrayIndex > array.size() || array.size() - arrayIndex < _content.size())
            throw std::out_of_range("The array has no room for the LoopList");
        std::copy(begin(), end(), array.subspan(arrayIndex).begin());
    }

    auto begin() { return _content.begin(); }
    auto end() { return _content.end(); }
    auto begin() const { return _content.begin(); }
    auto end() const { return _content.end(); }

private:
    std::vector<T> _content;
};

} // namespace foundation
