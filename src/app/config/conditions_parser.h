#pragma once

#include "engine/formats/json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

using namespace engine;

/// Says for which installations a value of the config service's template is meant.
struct Condition {
    std::string Name;
    /// Tests joined by "&&": `app.version >= '1.2' && device.language in ['en', 'de']`.
    std::string Expression;

    static Condition FromJson(const Json& json);
};

/// What conditions ask about.
struct ConditionFacts {
    std::string AppId;
    std::string AppVersion;
    std::string BuildVersion;
    std::string DeviceLanguageCode;
};

/// An empty expression, a version that does not parse and an operation that is not known throw std::invalid_argument.
struct RemoteConfigTemplatesConditionsParser {
    static constexpr std::string_view AppIdConditionKey = "app.id";
    static constexpr std::string_view AppBuildNumberConditionKey = "app.build";
    static constexpr std::string_view AppVersionConditionKey = "app.version";
    static constexpr std::string_view DeviceLanguageConditionKey = "device.language";

    /// Two to four numbers. A missing one counts lower than any that is there: 1.2 comes before 1.2.0.
    using DottedVersion = std::vector<int>;

    struct ConditionTest {
        std::string Operation;
        std::vector<std::string> Values;
    };

    /// The names of those that fit, in their order.
    static std::vector<std::string> TryToGetFitConditions(const std::vector<Condition>& conditions,
                                                          const ConditionFacts& facts);
    /// A test of anything but the four facts is passed over.
    static bool TryToFitCondition(const Condition& condition, const ConditionFacts& facts);

    // Each passes when the condition has no test of its key.
    static bool TryToFitAppId(const Condition& condition, const std::string& appId);
    static bool TryToFitVersion(const Condition& condition, std::string_view key, const std::string& versionText);
    static bool TryToFitDeviceLanguage(const Condition& condition, const std::string& languageCode);

    /// The first test that mentions the key; none when that has no quoted value.
    static std::optional<ConditionTest> TryToParseExpression(const Condition& condition, std::string_view key);
    /// The text of that test.
    static std::optional<std::string> TryToGetExpression(const Condition& condition, std::string_view key);
    /// Empty when the text names none.
    static std::string TryToGetExpressionOperation(const std::string& piece);
    static std::vector<std::string> TryToGetExpressionValue(const std::string& piece);

    static std::optional<DottedVersion> TryToParseVersion(std::string text);
    static bool IsFitVersion(const DottedVersion& version, std::string rawValue, const std::string& operation);
};

} // namespace app
