#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Items in the order in which their keys first came, each with a text `Key` of its own, found by it in a time that
/// grows with the logarithm of their number, whatever the keys are: a save of many keys, chosen as they may be, is read
/// and written in a time in proportion to its size, give or take that logarithm. `Item` may still be incomplete where
/// the list is declared.
template <class Item>
class KeyedList {
public:
    const std::vector<Item>& Items() const { return _items; }

    const Item* Find(std::string_view key) const
    {
        if (_index.empty()) {
            const auto found = std::ranges::find(_items, key, &Item::Key);
            return found == _items.end() ? nullptr : &*found;
        }
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_items[found->second];
    }

    Item* Find(std::string_view key) { return const_cast<Item*>(std::as_const(*this).Find(key)); }

    /// Replaces the item of the same key in its place, or adds it at the end.
    Item& Put(Item item)
    {
        if (Item* known = Find(item.Key))
            return *known = std::move(item);
        _items.push_back(std::move(item));
        if (!_index.empty())
            _index.emplace(_items.back().Key, _items.size() - 1);
        else if (_items.size() >= IndexedFrom)
            Reindex();
        return _items.back();
    }

    /// Takes as long as the list is long.
    bool Remove(std::string_view key)
    {
        const bool removed = std::erase_if(_items, [key](const Item& item) { return item.Key == key; }) > 0;
        if (removed)
            Reindex();
        return removed;
    }

    void Clear()
    {
        _items.clear();
        _index.clear();
    }

    bool operator==(const KeyedList& other) const { return _items == other._items; }

private:
    /// Below this many, comparing keys one by one costs less than an index, and no memory.
    static constexpr std::size_t IndexedFrom = 16;

    void Reindex()
    {
        _index.clear();
        if (_items.size() < IndexedFrom)
            return;
        for (std::size_t position = 0; position < _items.size(); ++position)
            _index.emplace(_items[position].Key, position);
    }

    std::vector<Item> _items;
    /// Each key's place in `_items`, once there are enough of them; empty before. Ordered, for a hash of keys chosen to
    /// share one value would find each by comparing it with all of them.
    std::map<std::string, std::size_t, std::less<>> _index;
};

} // namespace engine
