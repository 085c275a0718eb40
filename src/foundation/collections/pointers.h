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

/// The first record whose projection equals `value`, such as the one whose node a tap hit, or null. Good until the
/// list changes its size.
template <class Record, class Value, class Projection>
Record* RecordWith(std::vector<Record>& records, const Value& value, Projection projection)
{
    const auto found = std::ranges::find(records, value, projection);
    return found == records.end() ? nullptr : &*found;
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
