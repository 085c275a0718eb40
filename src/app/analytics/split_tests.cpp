/*
 * Tells analytics which split-test groups the user is in, either as user properties or as an
 * event. SplitTestsAnalytics hands the work to its event manager, whose default form picks a test
 * and writes to Statistic. For properties the manager gives back the test's name, and the service
 * gathers these names into one list property.
 */
#include "app/analytics/split_tests.h"

#include "app/analytics/statistic.h"
#include "foundation/dev_log.h"
#include "foundation/log_format.h"
#include "foundation/text/string_extensions.h"

#include <algorithm>

namespace app {
namespace {

using foundation::DevLog;
using foundation::StringExtensions;

constexpr std::string_view ActiveTestsProperty = "ab_test_name";

std::string SplitTestsLogTag(std::string name = "SplitTestsAnalytics")
{
    return foundation::FormatExtension::Color(std::move(name), foundation::LogColor::Yellow);
}

// Null entries and blank groups are skipped, and the result is null when nothing is left, so
// callers must check it before use.
const ISplitTest* FirstWithGroup(const SplitTests& tests)
{
    const auto found = std::ranges::find_if(tests, [](const ISplitTest* test) {
        return test && !StringExtensions::IsNullOrWhiteSpace(test->SplitGroup());
    });
    return found != tests.end() ? *found : nullptr;
}

} // namespace

void DefaultTestEventManager::SendEvent(const SplitTests& tests)
{
    const ISplitTest* test = FirstWithGroup(tests);
    if (!test)
        return;
    DevLog::Log(SplitTestsLogTag("DefaultTestEventManager"),
                fmt::format("Send test event: Group: {}, Name: {}", test->SplitGroup(), test->SplitName()));
    Statistic::Send("vokri_ab_tests", {{"split_group", test->SplitGroup()}, {"split_name", test->SplitName()}});
}

std::string DefaultTestEventManager::SetProperty(const std::string& propertyName, const SplitTests& tests)
{
    const ISplitTest* test = FirstWithGroup(tests);
    // Leaving the property alone here could let a group set earlier stand after the user has left
    // the test.
    if (!test) {
        Statistic::PropertyContainer().Unset(propertyName);
        return {};
    }
    Statistic::PropertyContainer().Set(propertyName, test->SplitGroup());
    return test->SplitName();
}

void SplitTestsAnalytics::SendTestProperties(const SplitTestsByProperty& tests) const
{
    if (!_testEventManager) {
        DevLog::Error(SplitTestsLogTag(), "ITestEventManager not found for SendTestProperties!");
        return;
    }

    std::vector<Json> names;
    for (const auto& [property, test] : tests) {
        // A null test unsets its property and gives no name. A test with a group but a blank name
        // has its property set, yet is missing from the list of names.
        const std::string name = _testEventManager->SetProperty(property, {test.get()});
        if (!StringExtensions::IsNullOrWhiteSpace(name))
            names.emplace_back(name);
    }

    // The list is replaced as a whole, and with no names it is unset rather than set to an empty
    // array.
    if (names.empty()) {
        DevLog::Log(SplitTestsLogTag(), "Unset user properties.");
        Statistic::PropertyContainer().Unset(ActiveTestsProperty);
    } else {
        DevLog::Log(SplitTestsLogTag(), fmt::format("Set user properties, count: {}.", names.size()));
        Statistic::PropertyContainer().Set(ActiveTestsProperty, Json::Array(std::move(names)));
    }
}

void SplitTestsAnalytics::SendTestEvent(const SplitTests& tests) const
{
    if (_testEventManager)
        _testEventManager->SendEvent(tests);
    else
        DevLog::Error(SplitTestsLogTag(), "ITestEventManager not found for SendTestEvent!");
}

} // namespace app
