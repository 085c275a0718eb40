#pragma once

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/formats/json.h"

#include <optional>

namespace engine {

ENUM(ConsoleLogType, Error, Warning, Log);

struct ConsoleEntry {
    ConsoleLogType LogType = ConsoleLogType::Log;
    std::string Message;
    /// How many times in a row it was logged.
    int Count = 1;
};

struct BugReport {
    std::string Email;
    std::string UserDescription;
    std::vector<ConsoleEntry> ConsoleLog;
    /// Sections, each an object of values by name.
    Json SystemInformation = Json::Object();
    /// A PNG file.
    std::optional<std::string> ScreenshotData;
};

struct BugReportSubmitResult {
    bool IsSuccessful = false;
    std::string ErrorMessage;
};

/// Takes the console's bug reports to whoever reads them.
class IBugReporterHandler {
public:
    using Completion = std::function<void(const BugReportSubmitResult&)>;
    using Progress = std::function<void(float)>;

    virtual ~IBugReporterHandler() = default;
    virtual bool IsUsable() const = 0;
    /// Returns at once. `progress` may be empty.
    virtual void Submit(const BugReport& report, Completion onComplete, Progress progress) = 0;
};

/// A button of the console.
struct ConsoleOption {
    std::string Name;
    std::string Category;
    Action Run;
};

/// The developers' console: buttons, the log, facts about the system, and a form for bug reports. Its panel lies over
/// everything and survives scene changes. It costs nothing until it is initialised, from when on it keeps the log.
class DebugConsole {
public:
    static void Initialize();

    /// The option goes when its owner dies.
    static void AddOption(Owner owner, ConsoleOption option);
    static void RemoveOptions(Owner owner);
    /// By category, and within one in the order of adding.
    static std::vector<ConsoleOption> Options();

    static void ShowPanel();
    static void HidePanel();
    static void DestroyPanel();
    static bool IsPanelShown();

    /// The latest entries, oldest first.
    static std::vector<ConsoleEntry> Entries();
    static void ClearEntries();
    static Json SystemInformation();

    static void SetBugReporterHandler(std::shared_ptr<IBugReporterHandler> handler);
    /// Null until one is set.
    static IBugReporterHandler* BugReporterHandler();
};

} // namespace engine
