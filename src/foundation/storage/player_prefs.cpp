/*
 * Maps each type of setting onto the integers, floats and strings of the engine's preferences.
 * `PlayerPrefsProperty` picks a `Store` and a `Load` by the type of its value. It loads straight
 * after storing a default, so the two must agree on the form of the value.
 */
#include "foundation/storage/player_prefs.h"

#include "engine/platform/preferences.h"
#include "foundation/reflection/enum_utility.h"

namespace foundation::prefs_detail {

bool Has(const std::string& key)
{
    return Preferences::Has(key);
}

void Store(const std::string& key, bool value)
{
    Preferences::SetInt(key, value ? 1 : 0);
}

void Store(const std::string& key, int value)
{
    Preferences::SetInt(key, value);
}

void Store(const std::string& key, float value)
{
    Preferences::SetFloat(key, value);
}

void Store(const std::string& key, const std::string& value)
{
    Preferences::SetString(key, value);
}

void Store(const std::string& key, DateTime value)
{
    // A default is read back after it is stored, so it loses its fraction of a second at once;
    // `SetValue` keeps the full value in memory.
    Preferences::SetString(key, value.Format("yyyy-MM-dd HH:mm:ss"));
}

void StoreEnum(const std::string& key, int value, const EnumInfo& info)
{
    Preferences::SetString(key, EnumUtility::TextOf(info, value));
}

void Load(const std::string& key, bool& value)
{
    // Only 1 counts as true: a key that holds 2 reads as false.
    value = Preferences::GetInt(key) == 1;
}

void Load(const std::string& key, int& value)
{
    value = Preferences::GetInt(key);
}

void Load(const std::string& key, float& value)
{
    value = Preferences::GetFloat(key);
}

void Load(const std::string& key, std::string& value)
{
    value = Preferences::GetString(key);
}

void Load(const std::string& key, DateTime& value)
{
    value = DateTime::TryParse(Preferences::GetString(key)).value_or(DateTime());
}

int LoadEnum(const std::string& key, const EnumInfo& info)
{
    return EnumUtility::Parse(info, Preferences::GetString(key), StringComparison::Ordinal);
}

} // namespace foundation::prefs_detail
