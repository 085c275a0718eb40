#include "app/development/bug_reports.h"

#include "delivery/web/rest_api.h"
#include "engine/formats/crypto.h"
#include "engine/net/network.h"
#include "foundation/dev_log.h"
#include "foundation/log_format.h"

namespace app {
namespace {

Json ConsoleDump(const std::vector<ConsoleEntry>& entries)
{
    // The server expects a stack trace, and the engine's log keeps none.
    const Json noStackTrace = "";

    Json dump = Json::Array();
    for (size_t index = 0; index < entries.size(); ++index) {
        const ConsoleEntry& entry = entries[index];
        std::vector<Json> row{std::to_string(index), NameOf(entry.LogType), entry.Message, noStackTrace};
        if (entry.Count > 1)
            row.emplace_back(std::to_string(entry.Count));
        dump.Append(Json::Array(std::move(row)));
    }
    return dump;
}

} // namespace

REGISTER_TYPE(ReportServiceSettings);

void EndpointBugReportService::Submit(const BugReport& report, Completion onComplete, Progress progress)
{
    if (!onComplete)
        throw std::invalid_argument("onComplete");

    if (_isBusy)
        onComplete({.ErrorMessage = "EndpointBugReportService is already sending a bug report"});
    else if (_endpoint.Url().empty())
        onComplete({.ErrorMessage = "The settings name no address for bug reports"});
    else if (!Network::IsPresentFor(_endpoint.Url()))
        onComplete({.ErrorMessage = "No Internet Connection"});
    else
        StartRoutine(this, Post(BuildDocument(report).Write(), std::move(onComplete), std::move(progress)));
}

Json EndpointBugReportService::BuildDocument(const BugReport& report) const
{
    Json document = Json::Object({
        {"velkorin_user_email", report.Email},
        {"user_description", report.UserDescription},
        {"console", ConsoleDump(report.ConsoleLog)},
        {"system_information", report.SystemInformation},
        {"device_data", _deviceData.ToJson()},
        {"services_information", nullptr},
    });
    if (report.ScreenshotData)
        document.Set("screenshot", ToBase64(*report.ScreenshotData));
    return document;
}

Routine EndpointBugReportService::Post(std::string document, Completion onComplete, Progress progress)
{
    using foundation::FormatExtension;

    _isBusy = true;
    if (progress)
        progress(0);
    const delivery::TransporterResponse response = co_await delivery::RestAPI::PostAsync(_endpoint, document);
    if (progress)
        progress(1);
    _isBusy = false;

    const bool isSent = response.StatusCode == delivery::StatusOk;
    const std::string outcome =
        isSent ? FormatExtension::Green("Success") : FormatExtension::Red("Fail\nError:" + response.Error);
    foundation::DevLog::Log(FormatExtension::Color("EndpointBugReportService", foundation::LogColor::Gold),
                            "Bug report send with result: " + outcome);
    onComplete({.IsSuccessful = isSent, .ErrorMessage = response.Error});
}

} // namespace app
