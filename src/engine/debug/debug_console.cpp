/*
 * Holds what the console shows: the log's history, the options with their owners, the bug report
 * handler and the panel's node. The history is a state of its own with a lock, because log
 * messages may come from any thread; the rest is kept in ConsoleState without one. Initialize
 * brings the history to life, and its subscription then feeds it. Readers get copies of entries
 * and options, so they can loop over them while the originals change.
 */
#include "engine/debug/debug_console.h"

#include "engine/core/screen.h"
#include "engine/debug/console_panel.h"
#include "engine/platform/device.h"
#include "engine/platform/product.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"

#include <deque>
#include <mutex>

namespace engine {
namespace {

/// Any thread may log.
class ConsoleHistory {
public:
    // The copy is made under the lock, so the caller can read it while other threads go on
    // logging.
    std::vector<ConsoleEntry> Entries()
    {
        const std::scoped_lock lock(_mutex);
        return {_entries.begin(), _entries.end()};
    }

    void Clear()
    {
        const std::scoped_lock lock(_mutex);
        _entries.clear();
    }

private:
    static constexpr size_t Capacity = 500;
    /// In bytes. The web log repeats each bug report, screenshot and all, which the next report would carry along.
    static constexpr size_t LongestMessage = 4000;

    // Cuts between letters, not inside one. Bytes of the form 10xxxxxx continue a UTF-8 letter, so
    // the cut moves back while the first byte left out is one. If a two-byte letter fills bytes
    // 3999 and 4000 of a 4100-byte message, the cut falls at 3999 and the text ends in "... (101
    // bytes more)".
    static std::string Shortened(std::string_view message)
    {
        if (message.size() <= LongestMessage)
            return std::string(message);
        const auto continuesLetter = [](char byte) { return (byte & 0xc0) == 0x80; };
        size_t end = LongestMessage;
        while (end > 0 && continuesLetter(message[end]))
            --end;
        return fmt::format("{}... ({} bytes more)", message.substr(0, end), message.size() - end);
    }

    void Add(LogLevel level, std::string_view wholeMessage)
    {
        // Shortened before the lock is taken, to hold it briefly. Repeats are therefore compared
        // by their shortened text.
        std::string message = Shortened(wholeMessage);
        const ConsoleLogType type = level == LogLevel::Error     ? ConsoleLogType::Error
                                    : level == LogLevel::Warning ? ConsoleLogType::Warning
                                                                 : ConsoleLogType::Log;
        const std::scoped_lock lock(_mutex);
        // Only the latest entry is compared: A, A, B, A gives A twice, B once, then a new A.
        if (!_entries.empty() && _entries.back().LogType == type && _entries.back().Message == message) {
            ++_entries.back().Count;
            return;
        }
        // The oldest entry makes room for the new one. A repeat takes no room, so it returns
        // before this.
        if (_entries.size() == Capacity)
            _entries.pop_front();
        _entries.push_back({type, std::move(message)});
    }

    std::mutex _mutex;
    std::deque<ConsoleEntry> _entries;
    // Declared last, so the mutex and the entries exist before the first message can arrive, and
    // the subscription ends before they are destroyed.
    LogSubscription _subscription{std::bind_front(&ConsoleHistory::Add, this)};
};

struct ConsoleState {
    struct OwnedOption {
        Owner Holder;
        ConsoleOption Option;
    };

    std::vector<OwnedOption> Options;
    std::shared_ptr<IBugReporterHandler> Handler;
    // Tests false both before the panel is made and after it has been destroyed, so ShowPanel
    // knows when to make a new one.
    Ref<Node> Panel;
};

} // namespace

void DebugConsole::Initialize()
{
    // Asking for the state is enough: constructing the history subscribes it to the log.
    State<ConsoleHistory>();
}

void DebugConsole::AddOption(Owner owner, ConsoleOption option)
{
    State<ConsoleState>().Options.push_back({owner, std::move(option)});
}

// Takes out all options of this owner at once. Those of a dead owner are merely skipped by Options
// and stay stored until removed here.
void DebugConsole::RemoveOptions(Owner owner)
{
    std::erase_if(State<ConsoleState>().Options, [owner](const auto& owned) { return owned.Holder == owner; });
}

std::vector<ConsoleOption> DebugConsole::Options()
{
    std::vector<ConsoleOption> options;
    for (const auto& [holder, option] : State<ConsoleState>().Options) {
        if (holder.IsAlive())
            options.push_back(option);
    }
    // The sort must be stable, or the order of adding within a category would be lost.
    std::ranges::stable_sort(options, {}, &ConsoleOption::Category);
    return options;
}

void DebugConsole::ShowPanel()
{
    Ref<Node>& panel = State<ConsoleState>().Panel;
    if (!panel)
        panel = CreateConsolePanel();
    panel->SetActive(true);
}

// The node is kept, so text typed into the report form is still there at the next ShowPanel.
void DebugConsole::HidePanel()
{
    if (Node* panel = State<ConsoleState>().Panel.Get())
        panel->SetActive(false);
}

void DebugConsole::DestroyPanel()
{
    HidePanel();
    // The stored reference is emptied before the node is destroyed, so IsPanelShown says no at
    // once and ShowPanel builds a new panel.
    Destroy(std::exchange(State<ConsoleState>().Panel, nullptr).Get());
}

bool DebugConsole::IsPanelShown()
{
    const Node* panel = State<ConsoleState>().Panel.Get();
    return panel && panel->IsActive();
}

std::vector<ConsoleEntry> DebugConsole::Entries()
{
    return State<ConsoleHistory>().Entries();
}

void DebugConsole::ClearEntries()
{
    State<ConsoleHistory>().Clear();
}

Json DebugConsole::SystemInformation()
{
    const DrawStatistics drawing = Graphics::Statistics();
    const Json system = Json::Object({
        {"Operating system", Device::OperatingSystem()},
        {"Model", Device::Model()},
        {"Processors", Device::ProcessorCount()},
        {"Memory (MB)", Device::MemoryMegabytes()},
        {"Locale", Device::Locale()},
    });
    const Json game = Json::Object({
        {"Version", Product::Version},
        {"Scene", Scenes::CurrentName()},
        {"Orientation", NameOf(Screen::GetOrientation())},
        {"Seconds played", RoundToInt(Time::UnscaledNow())},
    });
    // The shift divides by 1,048,576 and rounds down: 5,000,000 bytes show as 4.
    const Json picture = Json::Object({
        {"Draw calls", drawing.DrawCalls},
        {"Triangles", drawing.Triangles},
        {"Textures (MB)", drawing.TextureBytes >> 20},
    });
    // The panel walks exactly two levels, sections and their values, so a plain value at the top
    // would not fit.
    return Json::Object({{"System", system}, {"Game", game}, {"Last picture", picture}});
}

void DebugConsole::SetBugReporterHandler(std::shared_ptr<IBugReporterHandler> handler)
{
    State<ConsoleState>().Handler = std::move(handler);
}

// The pointer is borrowed: setting another handler may destroy this one, so fetch it anew for each
// use.
IBugReporterHandler* DebugConsole::BugReporterHandler()
{
    return State<ConsoleState>().Handler.get();
}

} // namespace engine
