/*
 * Downloads the config service's template, works out which of its conditions fit this build, and
 * serves one text per parameter. FetchAsync drives it: saved values that are still fresh are
 * served at once, otherwise RequestConfigJson gets the template, Evaluate chooses the values and
 * TryToServe merges them into _data, where GetConfigValue finds them. When that gives no values,
 * those last saved under _cacheKey are served instead. The FromJson functions turn the template's
 * JSON into the records that Evaluate walks through.
 */
#include "app/config/config_templates.h"

#include "app/config/endpoint_configs_source.h"
#include "delivery/web/rest_api.h"
#include "engine/platform/product.h"
#include "engine/platform/wall_clock.h"
#include "foundation/dev_log.h"
#include "foundation/log_format.h"

namespace app {
namespace {

using foundation::DevLog;
using foundation::ReadMember;

std::string TemplateBridgeLogTag()
{
    return foundation::FormatExtension::Color("FirebaseRemoteConfigsLoadingBridgeEditor",
                                              foundation::LogColor::Magenta);
}

std::string DescribeTemplate(const RemoteConfigTemplates::VersionInfo& version, const std::vector<std::string>& fitting)
{
    std::string conditions = fitting.empty() ? "Default" : "";
    for (const std::string& name : fitting)
        conditions += name + " ";
    const auto gold = [](const std::string& text) {
        return foundation::FormatExtension::Color(text, foundation::LogColor::Gold);
    };
    return fmt::format("Current condition in usage: {}\nupdate time: {}\nversion number: {}\nupdate user: {}",
                       gold(conditions), gold(version.UpdateTime.ToIso()), gold(version.VersionNumber),
                       gold(version.UpdateUserEmail));
}

} // namespace

// Keeps just the inner "value" of each entry: `{"defaultValue": {"value": "1"},
// "conditionalValues": {"beta": {"value": "2"}}}` gives the default "1" and one pair of "beta" and
// "2". The pairs stay in a vector because Evaluate depends on their order.
RemoteConfigTemplates::ParameterData RemoteConfigTemplates::ParameterData::FromJson(const Json& json)
{
    ParameterData parameter{.DefaultValue = json["defaultValue"]["value"]};
    if (const Json* conditional = foundation::FindMember(json, "conditionalValues")) {
        for (const JsonMember& member : conditional->Members())
            parameter.ConditionalValues.push_back({member.Key, member.Value["value"]});
    }
    return parameter;
}

RemoteConfigTemplates::VersionInfo RemoteConfigTemplates::VersionInfo::FromJson(const Json& json)
{
    VersionInfo version{.VersionNumber = json["versionNumber"].PlainText(),
                        .UpdateUserEmail = json["updateUser"]["email"].PlainText()};
    ReadMember(json, "updateTime", version.UpdateTime);
    return version;
}

RemoteConfigTemplates RemoteConfigTemplates::FromJson(const Json& json)
{
    RemoteConfigTemplates templates;
    ReadMember(json, "conditions", templates.Conditions);
    ReadMember(json, "parameters", templates.Parameters);
    ReadMember(json, "version", templates.Version);
    // Groups are flattened and their own names dropped. They must be read after the top-level
    // parameters, since assigning by name lets the later one win: a "speed" at the top level and
    // another in a group leave the group's.
    if (const Json* groups = foundation::FindMember(json, "parameterGroups")) {
        for (const JsonMember& group : groups->Members()) {
            std::map<std::string, ParameterData> parameters;
            ReadMember(group.Value, "parameters", parameters);
            for (auto& [name, parameter] : parameters)
                templates.Parameters[name] = std::move(parameter);
        }
    }
    return templates;
}

FirebaseRemoteConfigsLoadingBridgeEditor::FirebaseRemoteConfigsLoadingBridgeEditor(
    std::string cacheKey, std::string appId, std::string buildNumber, const delivery::Endpoint& configTemplateEndpoint,
    float fetchDelay)
    : _cacheKey(std::move(cacheKey)), _fetchDelay(fetchDelay)
{
    if (configTemplateEndpoint.Url().empty())
        throw std::invalid_argument("configTemplateEndpoint can`t be null");
    if (appId.empty())
        throw std::invalid_argument("appId can`t be null");
    _configTemplateEndpoint = configTemplateEndpoint.FormatUrl(Product::Id);
    const std::string locale = Device::Locale();
    // The members are filled by position and are all strings, so a new order in ConditionFacts
    // would swap facts without a compile error. The language is the locale up to its first hyphen:
    // "en-US" gives "en", and a locale without one is kept whole. appId is moved from here, so the
    // check for an empty one has to come before.
    _facts = {std::move(appId), Product::Version, std::move(buildNumber), locale.substr(0, locale.find('-'))};
}

Routine FirebaseRemoteConfigsLoadingBridgeEditor::FetchAsync()
{
    const auto cacheTime = _savableBase.GetObject<DateTime>(EditorCacheKeys::TimeSaveKey);
    // Freshness alone is not enough: when the saved set is empty, TryToServe returns false and the
    // template is requested after all.
    if (IsStillFresh(cacheTime, TimeSpan::FromSeconds(_fetchDelay)) &&
        TryToServe(_savableBase.GetObject<Values>(EditorCacheKeys::DataSaveKey),
                   "Set from previously loaded configs data"))
        co_return;

    const std::string templateText = co_await RequestConfigJson();
    const Values values = Evaluate(templateText);
    if (TryToServe(values, "Set loaded configs data")) {
        // _cacheKey gets this template's values alone, while DataSaveKey gets _data, which may
        // also hold names from earlier fetches. TryToServe has to run first, as it is what brings
        // _data up to date. The time is saved in this branch and not in the fallback, so serving
        // old values does not make them count as fresh.
        _savableBase.SetObject(_cacheKey, values);
        _savableBase.SetObject(EditorCacheKeys::TimeSaveKey, WallClock::Now());
        _savableBase.SetObject(EditorCacheKeys::DataSaveKey, _data);
    } else if (!TryToServe(_savableBase.GetObject<Values>(_cacheKey), "Set cached configs data")) {
        DevLog::Log(TemplateBridgeLogTag(), "Can`t set configs data");
    }
}

std::string FirebaseRemoteConfigsLoadingBridgeEditor::GetConfigValue(const std::string& key) const
{
    // An absent key and a parameter whose value is empty look the same to the caller.
    return _data.contains(key) ? _data.at(key) : "";
}

Task<std::string> FirebaseRemoteConfigsLoadingBridgeEditor::RequestConfigJson() const
{
    const delivery::TransporterResponse response = co_await delivery::RestAPI::GetAsync(_configTemplateEndpoint);
    // An empty text stands for "no template": Evaluate returns no values for it before any
    // parsing, and FetchAsync then turns to the saved ones.
    if (response.StatusCode != delivery::StatusOk)
        co_return "";
    if (response.Data.empty())
        throw std::runtime_error("Response data is null!");
    co_return response.Data;
}

auto FirebaseRemoteConfigsLoadingBridgeEditor::Evaluate(const std::string& templateText) const -> Values
{
    if (templateText.empty())
        return {};
    const auto templates = RemoteConfigTemplates::FromJson(Json::Parse(templateText));
    const auto fitting = RemoteConfigTemplatesConditionsParser::TryToGetFitConditions(templates.Conditions, _facts);
    DevLog::Log(TemplateBridgeLogTag(), [&] { return DescribeTemplate(templates.Version, fitting); });

    Values values;
    for (const auto& [name, parameter] : templates.Parameters) {
        // The parameter's own order decides, not that of the fitting names: with values for "b"
        // and then "a", and both fitting, the value of "b" is taken. When none fits, the default
        // is used.
        const auto chosen = std::ranges::find_first_of(parameter.ConditionalValues, fitting, {}, &JsonMember::Key);
        values[name] =
            (chosen != parameter.ConditionalValues.end() ? chosen->Value : parameter.DefaultValue).PlainText();
    }
    return values;
}

bool FirebaseRemoteConfigsLoadingBridgeEditor::TryToServe(const Values& values, std::string_view logLine)
{
    if (values.empty())
        return false;
    // Merges instead of replacing: `{a: 1, b: 2}` followed by `{a: 3}` leaves `{a: 3, b: 2}`.
    // Success is reported for saved values just as for downloaded ones.
    for (const auto& [name, value] : values)
        _data[name] = value;
    _isFetchSuccess = true;
    DevLog::Log(TemplateBridgeLogTag(), logLine);
    return true;
}

} // namespace app
