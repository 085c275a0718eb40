/*
 * Draws the developers' console as one full-screen window of tabs, rebuilt from DebugConsole's
 * current data whenever the base view calls Compose. The panel itself holds just the typed report,
 * the state of its sending and the last outcome. Buttons whose actions could disturb the widgets
 * post them through RunAfterFrame. Sending a report gathers a snapshot, passes it to the handler,
 * and gets progress and outcome back through callbacks that may come after the panel is gone.
 */
#include "engine/debug/console_panel.h"

#include "engine/debug/debug_console.h"
#include "engine/debug/imgui_view.h"
#include "engine/formats/pattern.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"

#include <imgui.h>

namespace engine {
namespace {

constexpr int ConsoleCanvasOrder = 3000;
constexpr float OptionButtonWidth = 720;

ImVec4 ConsoleColorOf(ConsoleLogType type)
{
    if (type == ConsoleLogType::Error)
        return {1, 0.45f, 0.45f, 1};
    return type == ConsoleLogType::Warning ? ImVec4{1, 0.85f, 0.4f, 1} : ImVec4{0.9f, 0.9f, 0.9f, 1};
}

class ConsolePanel final : public ImGuiView {
private:
    // ImGui wants End whatever Begin returned, but EndTabBar only when BeginTabBar returned true.
    void Compose() override
    {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
        if (ImGui::BeginTabBar("Tabs")) {
            ComposeTab("Options", &ConsolePanel::ComposeOptions);
            ComposeTab("Log", &ConsolePanel::ComposeLog);
            ComposeTab("System", &ConsolePanel::ComposeSystem);
            ComposeTab("Bug report", &ConsolePanel::ComposeBugReport);
            if (ImGui::TabItemButton("Close", ImGuiTabItemFlags_Trailing))
                RunAfterFrame(&DebugConsole::HidePanel);
            ImGui::EndTabBar();
        }
        ImGui::End();
    }

    // The name serves both as the tab's label and as the id of its scrolling child region, so two
    // tabs need different names.
    void ComposeTab(const char* name, void (ConsolePanel::*compose)())
    {
        // False means that another tab is selected, and then EndTabItem must not be called.
        if (!ImGui::BeginTabItem(name))
            return;
        ImGui::BeginChild(name);
        (this->*compose)();
        ImGui::EndChild();
        ImGui::EndTabItem();
    }

    /// What a button does may throw, or hide this panel; neither can be had between the widgets' Begin and End.
    static void RunAfterFrame(Action action) { Runtime::Post(std::move(action)); }

    void ComposeOptions()
    {
        std::optional<std::string> category;
        for (const ConsoleOption& option : DebugConsole::Options()) {
            // The exchange stores the new category and yields the previous one. At the first
            // option the previous one is empty, which differs from any string, so the first
            // category gets its heading too.
            if (std::exchange(category, option.Category) != option.Category) {
                ImGui::Spacing();
                ImGui::TextDisabled("%s", option.Category.c_str());
            } else if (ImGui::GetItemRectMax().x + OptionButtonWidth < ImGui::GetContentRegionMax().x) {
                ImGui::SameLine();
            }
            // ImGui identifies a button by its label, so the category is added to the id to keep
            // equal names in two categories apart.
            ImGui::PushID(option.Category.c_str());
            if (ImGui::Button(option.Name.c_str(), {OptionButtonWidth, 0}))
                RunAfterFrame(option.Run);
            ImGui::PopID();
        }
    }

    void ComposeLog()
    {
        // Clearing needs no delay: the entries are fetched further down, so the list is already
        // empty in this frame.
        if (ImGui::Button("Clear"))
            DebugConsole::ClearEntries();
        ImGui::BeginChild("Entries");
        ImGui::PushTextWrapPos();
        for (const ConsoleEntry& entry : DebugConsole::Entries()) {
            const std::string repeats = entry.Count > 1 ? fmt::format(" (x{})", entry.Count) : "";
            // Markup tags are cut for display only; the stored message keeps them. A message
            // logged three times in a row ends in " (x3)".
            const std::string line = _markup.Replace(entry.Message, "") + repeats;
            ImGui::PushStyleColor(ImGuiCol_Text, ConsoleColorOf(entry.LogType));
            ImGui::TextUnformatted(line.c_str());
            ImGui::PopStyleColor();
        }
        ImGui::PopTextWrapPos();
        // It follows the log until the reader scrolls up.
        if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
            ImGui::SetScrollHereY(1);
        ImGui::EndChild();
    }

    void ComposeSystem()
    {
        // Gathered anew each time the tab is composed, so the figures change while one watches.
        const Json information = DebugConsole::SystemInformation();
        for (const JsonMember& section : information.Members()) {
            ImGui::Spacing();
            ImGui::TextDisabled("%s", section.Key.c_str());
            for (const JsonMember& fact : section.Value.Members())
                ImGui::TextWrapped("%-18s %s", fact.Key.c_str(), fact.Value.PlainText().c_str());
        }
    }

    void ComposeBugReport()
    {
        const IBugReporterHandler* handler = DebugConsole::BugReporterHandler();
        if (!handler || !handler->IsUsable()) {
            ImGui::TextWrapped("There is nobody to send a report to.");
            return;
        }

        ImGui::SetNextItemWidth(-1);
        ImGui::InputTextWithHint("##Email", "Your e-mail address", _email.data(), _email.size());
        ImGui::TextDisabled("What happened?");
        ImGui::InputTextMultiline("##Description", _description.data(), _description.size(), {-1, 0});
        // The progress value doubles as the sign that a report is under way: it is set by the
        // handler's progress calls and cleared on completion, and the button is disabled while it
        // is there.
        ImGui::BeginDisabled(_progress.has_value());
        if (ImGui::Button("Send with the log and a screenshot")) {
            // The click is handled later, when the panel may have been destroyed, hence the
            // reference that is tested before use.
            RunAfterFrame([panel = Ref(this)] {
                if (panel)
                    panel->Submit();
            });
        }
        ImGui::EndDisabled();
        if (_progress)
            ImGui::ProgressBar(*_progress);
        else
            ImGui::TextWrapped("%s", _outcome.c_str());
    }

    // Must run outside Compose, as RunAfterFrame arranges, because it switches the panel's own
    // canvas off and on. The two text buffers are read up to their terminating zero.
    void Submit()
    {
        const BugReport report{
            .Email = _email.data(),
            .UserDescription = _description.data(),
            .ConsoleLog = DebugConsole::Entries(),
            .SystemInformation = DebugConsole::SystemInformation(),
            .ScreenshotData = CaptureWhatLiesBehind(),
        };
        const auto showOutcome = [panel = Ref(this)](const BugReportSubmitResult& result) {
            if (!panel)
                return;
            // Dropping the progress enables the button again and lets the outcome show in place of
            // the bar.
            panel->_progress.reset();
            panel->_outcome = result.IsSuccessful ? "Sent. Thank you!" : "Not sent: " + result.ErrorMessage;
        };
        const auto showProgress = [panel = Ref(this)](float progress) {
            if (panel)
                panel->_progress = progress;
        };
        DebugConsole::BugReporterHandler()->Submit(report, showOutcome, showProgress);
    }

    // Takes the picture with the console's canvas disabled, so that it shows the game and not the
    // form. The result stays empty unless both the capture and the encoding succeed, and the
    // report then goes without a picture.
    std::optional<std::string> CaptureWhatLiesBehind()
    {
        std::optional<std::string> png;
        Canvas* canvas = Attached<Canvas>();
        canvas->SetEnabled(false);
        Guarded("a bug report's screenshot", this, [&] { png = Graphics::Capture().EncodePng(); });
        // Without this the console would stay invisible after a report.
        canvas->SetEnabled(true);
        return png;
    }

    // Matches opening and closing tags, with or without a value: "<color=red>Hi</color>" becomes
    // "Hi", while "<br>" is left alone.
    Pattern _markup{"</?(color|b|i)(=[^>]*)?>"};
    // ImGui edits these buffers in place and keeps them zero-terminated, so an address holds at
    // most 255 bytes and a description 4095.
    std::array<char, 256> _email{};
    std::array<char, 4096> _description{};
    /// While a report is under way.
    std::optional<float> _progress;
    // Empty until the first report ends; starting another does not clear it.
    std::string _outcome;
};

} // namespace

// The panel needs a Canvas beside it, since CaptureWhatLiesBehind uses the attached one.
Node* CreateConsolePanel()
{
    Node* node = Node::Create("Debug Console");
    node->MakePersistent();
    node->AddComponent<Canvas>()->SetOrder(ConsoleCanvasOrder);
    node->AddComponent<ConsolePanel>();
    return node;
}

} // namespace engine
