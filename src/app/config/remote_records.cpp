/*
 * Converts the remote text and mini-game records to and from JSON, and looks up replacement texts
 * for labels.
 */
#include "app/config/remote_records.h"

#include "foundation/storage/json_form.h"

namespace app {

using foundation::ReadMember;

std::string KeyToText::TextOr(const std::string& key, std::string_view ownText) const
{
    const auto found = KeyTextPair.find(key);
    // With the pair "play" and "Go!", TextOr("play", "Start") gives "Go!"; with an empty text for
    // "play", it gives "Start".
    return found != KeyTextPair.end() && !found->second.empty() ? found->second : std::string(ownText);
}

Json KeyToText::ToJson() const
{
    // These names must match the ones in FromJson, or a written record would not read back.
    return Json::Object({
        {"KeyTextPair", foundation::ToJson(KeyTextPair)},
        {"SplitGroup", SplitGroup},
        {"SplitName", SplitName},
    });
}

KeyToText KeyToText::FromJson(const Json& json)
{
    KeyToText record;
    ReadMember(json, "KeyTextPair", record.KeyTextPair);
    ReadMember(json, "SplitGroup", record.SplitGroup);
    ReadMember(json, "SplitName", record.SplitName);
    return record;
}

Json MiniGameData::ToJson() const
{
    return Json::Object({{"MaxScore", MaxScore}, {"Description", Description}});
}

MiniGameData MiniGameData::FromJson(const Json& json)
{
    MiniGameData record;
    ReadMember(json, "MaxScore", record.MaxScore);
    ReadMember(json, "Description", record.Description);
    return record;
}

} // namespace app
