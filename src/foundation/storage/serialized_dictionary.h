#pragma once

#include "engine/core/fields.h"

#include <map>
#include <string>
#include <vector>

namespace foundation {

using namespace engine;

/// A map that data holds as two parallel lists: `{keyData: [a, b], valueData: [1, 2]}`.
template <class Key, class Value>
class SerializedDictionary : public std::map<Key, Value> {
public:
    using std::map<Key, Value>::map;

    std::vector<Key> KeyData;
    std::vector<Value> ValueData;

    void OnBeforeSerialize()
    {
        KeyData.clear();
        ValueData.clear();
        for (const auto& [key, value] : *this) {
            KeyData.push_back(key);
            ValueData.push_back(value);
        }
    }

    /// What the longer list has in excess is dropped, and a repeated key keeps its later value.
    void OnAfterDeserialize()
    {
        this->clear();
        for (size_t i = 0; i < std::min(KeyData.size(), ValueData.size()); ++i)
            (*this)[KeyData[i]] = ValueData[i];
    }

    friend void ReadValue(const Data& data, SerializedDictionary& dictionary)
    {
        dictionary = {};
        for (const Data& key : data.At("keyData").AsList())
            dictionary.KeyData.push_back(Read<Key>(key));
        for (const Data& value : data.At("valueData").AsList())
            dictionary.ValueData.push_back(Read<Value>(value));
        dictionary.OnAfterDeserialize();
    }
};

using StringDictionary = SerializedDictionary<std::string, std::string>;
using BoolDictionary = SerializedDictionary<std::string, bool>;
using IntDictionary = SerializedDictionary<std::string, int>;

} // namespace foundation
