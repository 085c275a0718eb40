#pragma once

#include "engine/core/fields.h"
#include "engine/platform/device.h"
#include "foundation/storage/json_form.h"

#include <map>
#include <optional>
#include <vector>

// Settings that pick their own value, by back end or by platform. They are read from assets and from JSON.
namespace foundation {

using namespace engine;

ENUM(EnvironmentType, None, Development, Production);

struct AppConfig {
    static constexpr EnvironmentType CurrentEnvironment = EnvironmentType::Production;
};

/// A development and a production form of one setting. The production form is the one in use.
template <class T>
class EnvironmentData {
public:
    EnvironmentData() = default;
    EnvironmentData(T development, T production)
        : _development(std::move(development)), _production(std::move(production))
    {
    }

    /// The production form is the running platform's, or the default.
    EnvironmentData(T defaultValue, const std::map<PlatformKind, T>& byPlatform, T development)
        : EnvironmentData(std::move(development), std::move(defaultValue))
    {
        if (const auto own = byPlatform.find(Device::Platform); own != byPlatform.end())
            _production = own->second;
    }

    const T& Data() const { return _production; }
    operator const T&() const { return Data(); }

    Json ToJson() const { return Json::Object({{"Development", _development}, {"Production", _production}}); }
    static EnvironmentData FromJson(const Json& json)
    {
        EnvironmentData data;
        ReadMember(json, "Development", data._development);
        ReadMember(json, "Production", data._production);
        return data;
    }

private:
    T _development{};
    T _production{};

    RECORD_FIELDS(_development, _production)
};

using EnvironmentBool = EnvironmentData<bool>;
using EnvironmentInt = EnvironmentData<int>;
using EnvironmentString = EnvironmentData<std::string>;

template <class T>
struct PlatformValue {
    PlatformKind Platform{};
    /// A number or flag that is left out is 0 or false; a text that is left out is none.
    std::optional<T> Value = std::is_arithmetic_v<T> ? std::optional(T{}) : std::nullopt;

    operator T() const { return Value.value_or(T{}); }

    Json ToJson() const { return Json::Object({{"Platform", NameOf(Platform)}, {"Value", foundation::ToJson(Value)}}); }
    static PlatformValue FromJson(const Json& json)
    {
        PlatformValue entry{.Platform = foundation::FromJson<PlatformKind>(RequiredMember(json, "Platform"))};
        ReadMember(json, "Value", entry.Value);
        return entry;
    }

    RECORD_FIELDS(Platform, Value)
};

using PlatformValueBool = PlatformValue<bool>;
using PlatformValueInt = PlatformValue<int>;
using PlatformValueString = PlatformValue<std::string>;

/// A value per platform, and one for all the others.
template <class T>
class PlatformData {
public:
    PlatformData() = default;
    explicit PlatformData(std::vector<PlatformValue<T>> values, T defaultValue = {})
        : _values(std::move(values)), _defaultValue(std::move(defaultValue))
    {
    }

    /// Only the first entry of the running platform is looked at.
    T Data() const
    {
        const auto own = std::ranges::find(_values, Device::Platform, &PlatformValue<T>::Platform);
        return own != _values.end() ? own->Value.value_or(_defaultValue) : _defaultValue;
    }
    operator T() const { return Data(); }

    Json ToJson() const
    {
        return Json::Object({{"PlatformValues", foundation::ToJson(_values)}, {"Default", _defaultValue}});
    }
    static PlatformData FromJson(const Json& json)
    {
        PlatformData data;
        ReadMember(json, "PlatformValues", data._values);
        ReadMember(json, "Default", data._defaultValue);
        return data;
    }

private:
    std::vector<PlatformValue<T>> _values;
    T _defaultValue{};

    RECORD_FIELDS(_values, _defaultValue)
};

using PlatformBool = PlatformData<bool>;
using PlatformInt = PlatformData<int>;
using PlatformString = PlatformData<std::string>;

} // namespace foundation
