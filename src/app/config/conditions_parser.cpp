/*
 * Decides which remote-config conditions hold, by testing the text of each expression against the
 * given facts. An expression is treated as pieces joined with &&: each known key is looked for,
 * and its piece is split into an operation and quoted values to compare. A key that is absent puts
 * no limit on the condition, whereas a version that cannot be read, or an unsupported operation on
 * an app id or version, throws std::invalid_argument.
 */
#include "app/config/conditions_parser.h"

#include "engine/formats/pattern.h"
#include "foundation/storage/json_form.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace app {
namespace {

using ConditionsParser = RemoteConfigTemplatesConditionsParser;

constexpr char EqualsOperation[] = "==";
constexpr char MatchesOperation[] = "matches";

} // namespace

Condition Condition::FromJson(const Json& json)
{
    Condition condition;
    foundation::ReadMember(json, "name", condition.Name);
    foundation::ReadMember(json, "expression", condition.Expression);
    return condition;
}

std::vector<std::string> ConditionsParser::TryToGetFitConditions(const std::vector<Condition>& conditions,
                                                                 const ConditionFacts& facts)
{
    std::vector<std::string> names;
    // An exception from one condition ends the whole call, so names found before it are lost too.
    for (const Condition& condition : conditions) {
        if (TryToFitCondition(condition, facts))
            names.push_back(condition.Name);
    }
    return names;
}

bool ConditionsParser::TryToFitCondition(const Condition& condition, const ConditionFacts& facts)
{
    // The checks stop at the first that fails, so a condition for another app id is turned down
    // before its versions are parsed.
    return TryToFitAppId(condition, facts.AppId) &&
           TryToFitVersion(condition, AppBuildNumberConditionKey, facts.BuildVersion) &&
           TryToFitVersion(condition, AppVersionConditionKey, facts.AppVersion) &&
           TryToFitDeviceLanguage(condition, facts.DeviceLanguageCode);
}

bool ConditionsParser::TryToFitAppId(const Condition& condition, const std::string& appId)
{
    const std::optional<ConditionTest> test = TryToParseExpression(condition, AppIdConditionKey);
    if (test && test->Operation != EqualsOperation)
        throw std::invalid_argument(test->Operation + " operation not implemented for AppId");
    return !test || test->Values.front() == appId;
}

bool ConditionsParser::TryToFitVersion(const Condition& condition, std::string_view key, const std::string& versionText)
{
    const std::optional<ConditionTest> test = TryToParseExpression(condition, key);
    if (!test)
        return true;
    const std::optional<DottedVersion> version = TryToParseVersion(versionText);
    if (!version)
        throw std::invalid_argument("Can`t parse version: " + versionText);
    // One fitting value is enough: with >= and the values 2.0 and 3.0, version 2.5 fits through
    // the first.
    return std::ranges::any_of(test->Values,
                               [&](const auto& value) { return IsFitVersion(*version, value, test->Operation); });
}

bool ConditionsParser::TryToFitDeviceLanguage(const Condition& condition, const std::string& languageCode)
{
    const std::optional<ConditionTest> test = TryToParseExpression(condition, DeviceLanguageConditionKey);
    const auto lowerCase = [](unsigned char letter) { return std::tolower(letter); };
    // The whole code must agree, apart from case: EN fits en, but en does not fit en-US.
    return !test || std::ranges::any_of(test->Values, [&](const std::string& value) {
        return std::ranges::equal(value, languageCode, {}, lowerCase, lowerCase);
    });
}

auto ConditionsParser::TryToParseExpression(const Condition& condition, std::string_view key)
    -> std::optional<ConditionTest>
{
    const std::optional<std::string> piece = TryToGetExpression(condition, key);
    if (!piece)
        return std::nullopt;
    ConditionTest test{TryToGetExpressionOperation(*piece), TryToGetExpressionValue(*piece)};
    // A piece without a quoted value counts as no test, so callers may rely on at least one value,
    // as front() in TryToFitAppId does.
    return test.Values.empty() ? std::nullopt : std::optional(std::move(test));
}

std::optional<std::string> ConditionsParser::TryToGetExpression(const Condition& condition, std::string_view key)
{
    constexpr std::string_view Joint = "&&";

    const std::string& expression = condition.Expression;
    if (expression.empty() || key.empty())
        throw std::invalid_argument(fmt::format("The condition '{}' has no expression for '{}'", condition.Name, key));
    const size_t at = expression.find(key);
    if (at == std::string::npos)
        return std::nullopt;
    // In x == '1' && key > '2' the joint before the key is at 9, so the piece starts at 11. With
    // no joint after the key, the second search gives npos, and the count is still large enough to
    // reach the end.
    const size_t jointBefore = expression.rfind(Joint, at);
    const size_t start = jointBefore == std::string::npos ? 0 : jointBefore + Joint.size();
    return expression.substr(start, expression.find(Joint, at) - start);
}

std::string ConditionsParser::TryToGetExpressionOperation(const std::string& piece)
{
    if (piece.find(MatchesOperation) != std::string::npos)
        return MatchesOperation;
    // The longer signs come before their first characters in the pattern, since >= would otherwise
    // be read as >. Without a sign the result is empty, which the app-id and version checks
    // reject.
    const auto comparison = Pattern("<=|>=|!=|>|<|==").FirstIn(piece);
    return comparison ? comparison->Text : "";
}

std::vector<std::string> ConditionsParser::TryToGetExpressionValue(const std::string& piece)
{
    std::vector<std::string> values;
    for (const PatternMatch& quoted : Pattern("'(.*?)'").AllIn(piece))
        values.push_back(quoted.Groups[0]);
    return values;
}

auto ConditionsParser::TryToParseVersion(std::string text) -> std::optional<DottedVersion>
{
    if (text.ends_with('.'))
        text += "0";
    else if (text.find('.') == std::string::npos)
        text += ".0";
    // By now 3 and 3. both read 3.0. Two to four numbers are accepted, and the limit of nine
    // digits keeps std::stoi in range, as 999999999 fits a 32-bit int.
    if (!Pattern(R"(^[0-9]{1,9}(\.[0-9]{1,9}){1,3}$)").IsFoundIn(text))
        return std::nullopt;

    DottedVersion version;
    for (const PatternMatch& number : Pattern("[0-9]+").AllIn(text))
        version.push_back(std::stoi(number.Text));
    return version;
}

bool ConditionsParser::IsFitVersion(const DottedVersion& version, std::string rawValue, const std::string& operation)
{
    // A value such as ^5. is reduced to 5 and parsed as 5.0; only the first numbers are compared
    // for this operation, so version 5.3 fits.
    if (operation == MatchesOperation)
        std::erase_if(rawValue, [](char character) { return character == '^' || character == '.'; });
    const std::optional<DottedVersion> value = TryToParseVersion(rawValue);
    if (!value) {
        throw std::invalid_argument(
            fmt::format("Can`t parse version: {}, maybe some operations of {} not implemented", rawValue, operation));
    }

    // Vectors compare number by number from the left, so 1.10 is above 1.9, and 1.2 is below 1.2.0
    // because it is shorter. All outcomes are worked out before the lookup; front() is valid
    // because a parsed version has at least two numbers.
    const std::map<std::string, bool> outcomes = {
        {">=", version >= *value},
        {">", version > *value},
        {"<", version < *value},
        {"<=", version <= *value},
        {EqualsOperation, version == *value},
        {"!=", version != *value},
        {MatchesOperation, version.front() == value->front()},
    };
    if (!outcomes.contains(operation))
        throw std::invalid_argument(operation + " operation not implemented");
    return outcomes.at(operation);
}

} // namespace app
