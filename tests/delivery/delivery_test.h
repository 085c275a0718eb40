/*
 * Gives delivery tests a local server with a working probe address and collects log lines in
 * Logged, so that a test can wait for a line or count how often it came.
 */
#pragma once

#include "delivery/settings.h"
#include "delivery/web/internet_checker.h"
#include "foundation/dev_log.h"
#include "support/http_server.h"

namespace tests {

/// A server that answers the probe, and the development log.
class DeliveryTest : public EngineTest {
protected:
    DeliveryTest()
    {
        foundation::DevLog::SetEnabled(true);
        Server.Answer("/probe.txt", {"ok"});
        delivery::DeliverySettings::Current().PingUrl = Server.Address("/probe.txt");
    }

    /// Skips ahead to the checkers' next probe.
    static void SkipToNextProbe() { RunFor(delivery::InternetChecker::PingCheckPeriod); }

    int TimesLogged(std::string_view text) const
    {
        // Counts lines, not occurrences: a line that holds the text twice counts once.
        return static_cast<int>(
            std::ranges::count_if(Logged, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }
    bool WaitForLog(std::string_view text) const
    {
        return WaitFor([&] { return TimesLogged(text) > 0; });
    }

    HttpServer Server;
    std::vector<std::string> Logged;

private:
    // Declared after Logged, so that it is destroyed first and cannot write to a list that is
    // gone.
    engine::LogSubscription _listener{[this](engine::LogLevel, std::string_view line) { Logged.emplace_back(line); }};
};

} // namespace tests
