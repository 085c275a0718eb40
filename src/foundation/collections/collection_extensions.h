#pragma once

#include "foundation/feature.h"

#include <functional>
#include <stdexcept>
#include <vector>

// What the standard library and `Feature` (random picks, shuffling) leave to be done with collections.
namespace foundation {

using namespace engine;

struct CollectionExtensions {
    /// Each element at most once, so fewer than `count` from a shorter collection.
    template <std::ranges::range Collection>
    static auto GetRandomElements(const Collection& collection, size_t count)
    {
        std::vector<std::ranges::range_value_t<Collection>> picked(std::begin(collection), std::end(collection));
        Feature::Shuffle(picked);
        while (picked.size() > count)
            picked.pop_back();
        return picked;
    }

    /// Each value that the selector gives more than once, in the order in which they first repeat.
    template <class T, class Selector = std::identity>
    static std::vector<T> GetDuplicatedValues(const std::vector<T>& values, Selector selector = {})
    {
        std::vector<T> seen;
        std::vector<T> duplicated;
        for (const T& value : values) {
            seen.push_back(selector(value));
            if (std::ranges::count(seen, seen.back()) == 2)
                duplicated.push_back(seen.back());
        }
        return duplicated;
    }
};

struct ArrayExtensions {
    /// Throws std::out_of_range for a range that does not lie inside the array.
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& data, int index, int length)
    {
        if (index < 0 || length < 0 || length > std::ssize(data) - index)
            throw std::out_of_range("The range lies outside the array");
        return {data.begin() + index, data.begin() + index + length};
    }
};

struct DictionaryExtension {
    /// What `added` holds replaces what was there under the same key.
    template <class Map>
    static Map& Append(Map& dictionary, const Map& added)
    {
        for (const auto& [key, value] : added)
            dictionary.insert_or_assign(key, value);
        return dictionary;
    }
};

/// Random numbers from a generator of their own each. Its seed comes from the game's source, so a play stays
/// repeatable.
struct LumboRandom {
    static RandomSource CreateRandom() { return RandomSource(engine::Random::Source().Next()); }

    static int Range(int max) { return Range(0, max); }

    /// `max` is excluded, unless the bounds are equal. Throws std::out_of_range when `min` is above it.
    static int Range(int min, int max)
    {
        if (min > max)
            throw std::out_of_range("The lower bound is above the upper one");
        return CreateRandom().Range(min, max);
    }

    static float Range(float minimum, float maximum) { return CreateRandom().Range(minimum, maximum); }
    static float Range01() { return CreateRandom().Value(); }
    static bool Bool() { return Range01() > 0.5f; }
};

} // namespace foundation
