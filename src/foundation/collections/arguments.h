#pragma once

#include "engine/core/entity.h"
#include "engine/core/enum.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Typed reads from loosely typed arguments and parameters. The Try forms answer none for a value of another type.
namespace foundation {

using namespace engine;

using Arguments = std::vector<std::any>;
using NamedArgument = std::pair<std::string, std::any>;
using ParameterMap = std::map<std::string, std::any, std::less<>>;

/// A text literal is also a `std::string`, and what is held as an `Entity*` is also a pointer to each of its classes.
template <class T>
std::optional<T> ValueAs(const std::any& value)
{
    if (const T* exact = std::any_cast<T>(&value))
        return *exact;

    if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* literal = std::any_cast<const char*>(&value))
            return *literal;
    } else if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) {
        const auto* entity = std::any_cast<Entity*>(&value);
        if (T derived = entity ? dynamic_cast<T>(*entity) : nullptr)
            return derived;
    }
    return std::nullopt;
}

struct ArgumentsExtension {
    /// The first argument that is a `T` and satisfies the predicate, if one is given.
    template <class T>
    static std::optional<T> TryGetValue(const Arguments& args, const std::function<bool(const T&)>& predicate = {})
    {
        for (const std::any& argument : args) {
            std::optional<T> value = ValueAs<T>(argument);
            if (value && (!predicate || predicate(*value)))
                return value;
        }
        return std::nullopt;
    }
};

class ArgumentsExtensions {
public:
    /// The arguments that have names, in their order.
    static std::vector<NamedArgument> GetArguments(const Arguments& args);

    /// `T{}` for a key that is absent. Throws std::bad_any_cast for a value of another type.
    template <class T>
    static T GetValue(const std::vector<NamedArgument>& arguments, std::string_view key)
    {
        const std::any& value = Find(arguments, key);
        if (std::optional<T> typed = ValueAs<T>(value); typed || !value.has_value())
            return typed.value_or(T{});
        throw std::bad_any_cast();
    }

    template <class T>
    static std::optional<T> TryGetValue(const std::vector<NamedArgument>& arguments, std::string_view key)
    {
        return ValueAs<T>(Find(arguments, key));
    }

    template <class T>
    static std::optional<T> TryGetConvertedValue(const ParameterMap& dictionary, std::string_view key)
    {
        const auto found = dictionary.find(key);
        return found != dictionary.end() ? ValueAs<T>(found->second) : std::nullopt;
    }

    template <class T>
    static T GetConvertedValue(const ParameterMap& dictionary, std::string_view key)
    {
        return TryGetConvertedValue<T>(dictionary, key).value_or(T{});
    }

private:
    static const std::any& Find(const std::vector<NamedArgument>& arguments, std::string_view key);
};

/// Narrows numbers to the width asked for, but never turns one kind into another: 5.0 is no integer.
class DictionaryParametersParser {
public:
    explicit DictionaryParametersParser(ParameterMap parameters) : _parametersData(std::move(parameters)) {}

    /// Throws std::overflow_error for an integer that does not fit.
    std::optional<int> TryGetInt(std::string_view key) const;
    std::optional<float> TryGetFloat(std::string_view key) const;
    std::optional<bool> TryGetBool(std::string_view key) const { return TryGetClass<bool>(key); }
    std::optional<std::string> TryGetString(std::string_view key) const { return TryGetClass<std::string>(key); }

    /// By number, and only a number that a member has.
    template <NamedEnum E>
    std::optional<E> TryGetEnum(std::string_view key) const
    {
        const std::optional<int> number = TryGetInt(key);
        if (!number || NameOf(static_cast<E>(*number)).empty())
            return std::nullopt;
        return static_cast<E>(*number);
    }

    template <class T>
    std::optional<T> TryGetClass(std::string_view key) const
    {
        return ArgumentsExtensions::TryGetConvertedValue<T>(_parametersData, key);
    }

private:
    ParameterMap _parametersData;
};

} // namespace foundation
