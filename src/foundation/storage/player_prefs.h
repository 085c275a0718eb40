#pragma once

#include "engine/core/enum.h"
#include "engine/formats/date_time.h"

#include <string>

namespace foundation {

using namespace engine;

namespace prefs_detail {

bool Has(const std::string& key);

void Store(const std::string& key, bool value);
void Store(const std::string& key, int value);
void Store(const std::string& key, float value);
void Store(const std::string& key, const std::string& value);
void Store(const std::string& key, DateTime value);
void StoreEnum(const std::string& key, int value, const EnumInfo& info);

void Load(const std::string& key, bool& value);
void Load(const std::string& key, int& value);
void Load(const std::string& key, float& value);
void Load(const std::string& key, std::string& value);
void Load(const std::string& key, DateTime& value);
int LoadEnum(const std::string& key, const EnumInfo& info);

template <NamedEnum E>
void Store(const std::string& key, E value)
{
    StoreEnum(key, static_cast<int>(value), DescribeEnum(value));
}

template <NamedEnum E>
void Load(const std::string& key, E& value)
{
    value = static_cast<E>(LoadEnum(key, DescribeEnum(value)));
}

} // namespace prefs_detail

enum class WhenAbsent {
    /// The first default sticks, which is how an install date is recorded.
    StoreDefault,
    /// The key stays absent until a value is set, so a later version's default still applies.
    LeaveAbsent,
};

/// One typed setting in the engine's preferences. It is read once, when made, and written through at every set.
template <class T>
class PlayerPrefsProperty {
public:
    PlayerPrefsProperty(std::string key, T defaultValue, WhenAbsent whenAbsent = WhenAbsent::StoreDefault)
        : Key(std::move(key)), _value(std::move(defaultValue))
    {
        if (!prefs_detail::Has(Key)) {
            if (whenAbsent == WhenAbsent::LeaveAbsent)
                return;
            prefs_detail::Store(Key, _value);
        }
        prefs_detail::Load(Key, _value);
    }

    const std::string Key;

    const T& Value() const { return _value; }

    void SetValue(T value)
    {
        _value = std::move(value);
        prefs_detail::Store(Key, _value);
    }

private:
    T _value;
};

/// Stored as 1 or 0.
using PlayerPrefsBool = PlayerPrefsProperty<bool>;
using PlayerPrefsInt = PlayerPrefsProperty<int>;
using PlayerPrefsFloat = PlayerPrefsProperty<float>;
using PlayerPrefsString = PlayerPrefsProperty<std::string>;
/// Stored to the second and without a zone. Text that is no date reads as the earliest one.
using PlayerPrefsDateTime = PlayerPrefsProperty<DateTime>;
/// Stored by name. Making one throws std::invalid_argument when the key holds neither a member's name nor a number.
template <NamedEnum E>
using PlayerPrefsEnum = PlayerPrefsProperty<E>;

} // namespace foundation
