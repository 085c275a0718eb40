/*
 * Sorts vectors by comparing keys that are computed anew for each comparison, so a key function
 * should be cheap and give the same answer each time. The hand-written loops compare through
 * IsLess and exchange through Swap, while selection and merge sort hand the key to the standard
 * algorithms as a projection.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace foundation {

/// Five ascending sorts for small lists: by the elements' own order, or by the key that `key` computes from each.
/// Bubble, insertion and merge sort are stable. All but MergeSort work in place.
class SortingExtensions {
public:
    template <class T, class Key = std::identity>
    static std::vector<T>& BubbleSort(std::vector<T>& list, Key key = {})
    {
        // A pass without a swap proves the order and ends the loop, so a sorted list takes one
        // pass. Equal elements are not swapped, or this would never end.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (size_t i = 1; i < list.size(); ++i) {
                if (IsLess(list[i], list[i - 1], key)) {
                    Swap(list, i, i - 1);
                    swapped = true;
                }
            }
        }
        return list;
    }

    template <class T, class Key = std::identity>
    static std::vector<T>& InsertionSort(std::vector<T>& list, Key key = {})
    {
        for (size_t next = 1; next < list.size(); ++next) {
            // Everything before `next` is already sorted, so the new element sinks left until its
            // neighbour is not greater.
            for (size_t i = next; i > 0 && IsLess(list[i], list[i - 1], key); --i)
                Swap(list, i, i - 1);
        }
        return list;
    }

    template <class T, class Key = std::identity>
    static std::vector<T>& SelectionSort(std::vector<T>& list, Key key = {})
    {
        // The swap can carry an element past its equals: with keys 2a, 2b, 1 the first step gives
        // 1, 2b, 2a.
        for (auto first = list.begin(); first != list.end(); ++first)
            std::iter_swap(first, std::ranges::min_element(first, list.end(), std::less(), key));
        return list;
    }

    template <class T, class Key = std::identity>
    static std::vector<T>& HeapSort(std::vector<T>& list, Key key = {})
    {
        // Builds the heap from the last possible parent down to 0. Counting down inside the
        // condition keeps the unsigned index from wrapping, even for an empty list.
        for (size_t parent = list.size() / 2 + 1; parent-- > 0;)
            Sink(list, parent, list.size(), key);
        // The greatest element moves from the root to the end of the heap, which then shrinks by
        // one: 3, 2, 1 becomes 1, 2, 3, and positions 0 and 1 are put in order again.
        for (size_t heapSize = list.size(); heapSize-- > 0;) {
            Swap(list, 0, heapSize);
            Sink(list, 0, heapSize, key);
        }
        return list;
    }

    template <class T, class Key = std::identity>
    [[nodiscard]] static std::vector<T> MergeSort(const std::vector<T>& list, Key key = {})
    {
        if (list.size() <= 1)
            return list;
        // From two elements on, both halves hold at least one, so the recursion ends: three split
        // into one and two.
        const auto middle = list.begin() + std::ssize(list) / 2;
        const std::vector<T> first = MergeSort(std::vector<T>(list.begin(), middle), key);
        const std::vector<T> second = MergeSort(std::vector<T>(middle, list.end()), key);

        std::vector<T> merged;
        merged.reserve(list.size());
        // On equal keys the merge takes from `first`, which keeps the order stable.
        std::ranges::merge(first, second, std::back_inserter(merged), std::less(), key, key);
        return merged;
    }

    /// Throws std::out_of_range for a position outside the list.
    template <class T>
    static std::vector<T>& Swap(std::vector<T>& list, size_t first, size_t second)
    {
        std::swap(list.at(first), list.at(second));
        return list;
    }

private:
    // Through std::invoke a key may also be a pointer to a member.
    template <class T, class Key>
    static bool IsLess(const T& left, const T& right, Key& key)
    {
        return std::invoke(key, left) < std::invoke(key, right);
    }

    // The children of k are 2k and 2k + 1, so the root's only child is position 1.
    template <class T, class Key>
    static void Sink(std::vector<T>& list, size_t parent, size_t heapSize, Key& key)
    {
        while (2 * parent < heapSize) {
            // For the root this is position 0, the root itself. Either position 1 is at least as
            // great and is chosen, or the root is compared with itself and the loop returns.
            size_t child = 2 * parent;
            if (child + 1 < heapSize && !IsLess(list[child + 1], list[child], key))
                ++child;
            if (!IsLess(list[parent], list[child], key))
                return;
            Swap(list, parent, child);
            parent = child;
        }
    }
};

using SortingByKeyExtensions = SortingExtensions;

} // namespace foundation
