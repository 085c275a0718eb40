#include "app/config/config_templates.h"

#include "app/config/endpoint_configs_source.h"
#include "delivery/web/rest_api.h"
#include "engine/formats/pattern.h"
#include "engine/platform/product.h"
#include "engine/platform/wall_clock.h"
#include "foundation/dev_log.h"
#include "foundation/log_format.h"

#include <cctype>

namespace app {
namespace {

using foundation::DevLog;
using foundation::ReadMember;

/// Two to four numbers. A missing one counts lower than any that is there: 1.2 comes before 1.2.0.
using DottedVersion = std::vector<int>;

/// One test of a condition.
struct ConditionTest {
    std::string Operation;
    std::vector<std::string> Values;
};

std::string TemplateBridgeLogTag()
{
    return foundation::FormatExtension::Color("FirebaseRemoteConfigsLoadingBridgeEditor",
                                              foundation::LogColor::Magenta);
}

/// The first test that mentions the key. None when that has no quoted value, and then it passes.
std::optional<ConditionTest> FindConditionTest(const std::string& expression, std::string_view key)
{
    const size_t at = expression.find(key);
    if (at == std::string::npos)
        return std::nullopt;
    const size_t before = expression.rfind("&&", at);
    const size_t start = before == std::string::npos ? 0 : before;
    const std::string piece = expression.substr(start, expression.find("&&", at) - start);

    ConditionTest test;
    if (piece.find("matches") != std::string::npos)
        test.Operation = "matches";
    else if (const auto comparison = Pattern("<=|>=|!=|>|<|==").FirstIn(piece))
        test.Operation = comparison->Text;
    for (const PatternMatch& quoted : Pattern("'(.*?)'").AllIn(piece))
        test.Values.push_back(quoted.Groups[0]);
    return test.Values.empty() ? std::nullopt : std::optional(test);
}

std::optional<DottedVersion> TryToParseVersion(std::string text)
{
    if (text.ends_with('.'))
        text += "0";
    else if (text.find('.') == std::string::npos)
        text += ".0";
    if (!Pattern(R"(^[0-9]{1,9}(\.[0-9]{1,9}){1,3}$)").IsFoundIn(text))
        return std::nullopt;

    DottedVersion version;
    for (const PatternMatch& number : Pattern("[0-9]+").AllIn(text))
        version.push_back(std::stoi(number.Text));
    return version;
}

bool IsFitVersion(const DottedVersion& version, std::string rawValue, const std::string& operation)
{
    if (operation == "matches")
        std::erase_if(rawValue, [](char character) { return character == '^' || character == '.'; });
    const std::optional<DottedVersion> value = TryToParseVersion(rawValue);
    if (!value) {
        throw std::invalid_argument(
            fmt::format("Can`t parse version: {}, maybe some operations of {} not implemented", rawValue, operation));
    }

    const std::map<std::string, bool> outcomes = {
        {">=", version >= *value},
        {">", version > *value},
        {"<", version < *value},
        {"<=", version <= *value},
        {"==", version == *value},
        {"!=", version != *value},
        {"matches", version.front() == value->front()},
    };
    if (!outcomes.contains(operation))
        throw std::invalid_argument(operation + " operation not implemented");
    return outcomes.at(operation);
}

bool TryToFitAppId(const std::optional<ConditionTest>& test, const std::string& appId)
{
    if (test && test->Operation != "==")
        throw std::invalid_argument(test->Operation + " operation not implemented for AppId");
    return !test || test->Values.front() == appId;
}

bool TryToFitVersion(const std::optional<ConditionTest>& test, const std::string& versionText)
{
    if (!test)
        return true;
    const std::optional<DottedVersion> version = TryToParseVersion(versionText);
    if (!version)
        throw std::invalid_argument("Can`t parse version: " + versionText);
    return std::ranges::any_of(test->Values,
                               [&](const auto& value) { return IsFitVersion(*version, value, test->Operation); });
}

bool TryToFitDeviceLanguage(const std::optional<ConditionTest>& test, const std::string& languageCode)
{
    const auto lowerCase = [](unsigned char letter) { return std::tolower(letter); };
    return !test || std::ranges::any_of(test->Values, [&](const std::string& value) {
        return std::ranges::equal(value, languageCode, {}, lowerCase, lowerCase);
    });
}

std::string DescribeTemplate(const RemoteConfigTemplates::VersionInfo& version, const std::vector<std::string>& fitting)
{
    std::string conditions = fitting.empty() ? "Default" : "";
    for (const std::string& name : fitting)
        conditions += name + " ";
    const auto gold = [](std::string text) {
        return foundation::FormatExtension::Color(text, foundation::LogColor::Gold);
    };
    return fmt::format("Current condition in usage: {}\nupdate time: {}\nversion number: {}\nupdate user: {}",
                       gold(conditions), gold(version.UpdateTime.ToIso()), gold(version.VersionNumber),
                       gold(version.UpdateUserEmail));
}

} // namespace

RemoteConfigTemplates::Condition RemoteConfigTemplates::Condition::FromJson(const Json& json)
{
    Condition condition;
    ReadMember(json, "name", condition.Name);
    ReadMember(json, "expression", condition.Expression);
    return condition;
}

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

std::vector<std::string>
RemoteConfigTemplatesConditionsParser::GetFitConditions(const std::vector<RemoteConfigTemplates::Condition>& conditions,
                                                        const ConditionFacts& facts)
{
    std::vector<std::string> names;
    for (const RemoteConfigTemplates::Condition& condition : conditions) {
        if (TryToFitCondition(condition, facts))
            names.push_back(condition.Name);
    }
    return names;
}

bool RemoteConfigTemplatesConditionsParser::TryToFitCondition(const RemoteConfigTemplates::Condition& condition,
                                                              const ConditionFacts& facts)
{
    const std::string& expression = condition.Expression;
    if (expression.empty())
        throw std::invalid_argument(fmt::format("The condition '{}' has no expression", condition.Name));
    return TryToFitAppId(FindConditionTest(expression, "app.id"), facts.AppId) &&
           TryToFitVersion(FindConditionTest(expression, "app.build"), facts.BuildVersion) &&
           TryToFitVersion(FindConditionTest(expression, "app.version"), facts.AppVersion) &&
           TryToFitDeviceLanguage(FindConditionTest(expression, "device.language"), facts.DeviceLanguageCode);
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
    _facts = {std::move(appId), Product::Version, std::move(buildNumber), locale.substr(0, locale.find('-'))};
}

Routine FirebaseRemoteConfigsLoadingBridgeEditor::FetchAsync()
{
    const auto cacheTime = _savableBase.GetObject<DateTime>(EditorCacheKeys::TimeSaveKey);
    if (IsStillFresh(cacheTime, TimeSpan::FromSeconds(_fetchDelay)) &&
        TryToServe(_savableBase.GetObject<Values>(EditorCacheKeys::DataSaveKey),
                   "Set from previously loaded configs data"))
        co_return;

    const std::string templateText = co_await RequestConfigJson();
    const Values values = Evaluate(templateText);
    if (TryToServe(values, "Set loaded configs data")) {
        _savableBase.SetObject(_cacheKey, values);
        _savableBase.SetObject(EditorCacheKeys::TimeSaveKey, WallClock::Now());
        _savableBase.SetObject(EditorCacheKeys::DataSaveKey, _data);
    } else if (!TryToServe(_savableBase.GetObject<Values>(_cacheKey), "Set cached configs data")) {
        DevLog::Log(TemplateBridgeLogTag(), "Can`t set configs data");
    }
}

std::string FirebaseRemoteConfigsLoadingBridgeEditor::GetConfigValue(const std::string& key) const
{
    return _data.contains(key) ? _data.at(key) : "";
}

Task<std::string> FirebaseRemoteConfigsLoadingBridgeEditor::RequestConfigJson() const
{
    const delivery::TransporterResponse response = co_await delivery::RestAPI::GetAsync(_configTemplateEndpoint);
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
    const auto fitting = RemoteConfigTemplatesConditionsParser::GetFitConditions(templates.Conditions, _facts);
    DevLog::Log(TemplateBridgeLogTag(), [&] { return DescribeTemplate(templates.Version, fitting); });

    Values values;
    for (const auto& [name, parameter] : templates.Parameters) {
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
    for (const auto& [name, value] : values)
        _data[name] = value;
    _isFetchSuccess = true;
    DevLog::Log(TemplateBridgeLogTag(), logLine);
    return true;
}

} // namespace app
