/*
 * Turns the text of an enumeration's declaration into a table of names and values, then searches
 * that table in either direction.
 */
#include "engine/core/enum.h"

#include <algorithm>

namespace engine {

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration) : _name(name)
{
    std::string text(declaration);
    std::erase(text, ' ');
    int next = 0;
    // `Left, Right = 5, Up` gives 0, 5 and 6: a member without a value takes the one after its
    // predecessor.
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string member = text.substr(start, end - start);
        const size_t equals = member.find('=');
        if (equals != std::string::npos)
            next = std::stoi(member.substr(equals + 1));
        _members.push_back({member.substr(0, equals), next++});
        start = end + 1;
    }
}

const std::string& EnumInfo::NameOf(int value) const
{
    static const std::string nameless;
    // When two members share a value, the one declared first gives the name.
    const auto member = std::ranges::find(_members, value, &Member::Value);
    return member != _members.end() ? member->Name : nameless;
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const
{
    const auto member = std::ranges::find(_members, name, &Member::Name);
    return member != _members.end() ? std::optional(member->Value) : std::nullopt;
}

} // namespace engine
