/*
 * Finds named values in loosely typed lists and reads numbers from parameters, trying the wide
 * type before the narrow one.
 */
#include "foundation/collections/arguments.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace foundation {

std::vector<NamedArgument> ArgumentsExtensions::GetArguments(const Arguments& args)
{
    std::vector<NamedArgument> named;
    for (const std::any& argument : args) {
        // The type must match exactly: a pair whose name is a `const char*` is passed over.
        if (const auto* pair = std::any_cast<NamedArgument>(&argument))
            named.push_back(*pair);
    }
    return named;
}

const std::any& ArgumentsExtensions::Find(const std::vector<NamedArgument>& arguments, std::string_view key)
{
    // It is static so that a reference to it stays good. Being empty, it lets GetValue tell an
    // absent key from a value of another type.
    static const std::any absent;
    const auto found = std::ranges::find(arguments, key, &NamedArgument::first);
    return found != arguments.end() ? found->second : absent;
}

std::optional<int> DictionaryParametersParser::TryGetInt(std::string_view key) const
{
    const std::optional<std::int64_t> wide = TryGetClass<std::int64_t>(key);
    if (!wide)
        return TryGetClass<int>(key);
    // 2147483648 held in 64 bits throws here instead of wrapping round to a negative number.
    if (!std::in_range<int>(*wide))
        throw std::overflow_error("The parameter " + std::string(key) + " does not fit into 32 bits");
    return static_cast<int>(*wide);
}

std::optional<float> DictionaryParametersParser::TryGetFloat(std::string_view key) const
{
    if (const std::optional<double> wide = TryGetClass<double>(key))
        return static_cast<float>(*wide);
    return TryGetClass<float>(key);
}

} // namespace foundation
