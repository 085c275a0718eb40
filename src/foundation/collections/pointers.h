#pragma once

#include <algorithm>
#include <vector>

// For lists of scene objects and of records, which games pass about as pointers.
namespace foundation {

template <class T, class Condition>
T* FirstOrNull(const std::vector<T*>& pointers, Condition condition)
{
    const auto found = std::ranges::find_if(pointers, condition);
    return found == pointers.end() ? nullptr : *found;
}

/// Good until the list of records changes its size.
template <class Base, class Record>
std::vector<Base*> AddressesOf(std::vector<Record>& records)
{
    std::vector<Base*> addresses;
    for (Record& record : records)
        addresses.push_back(&record);
    return addresses;
}

} // namespace foundation
