#include "app/development/events_logger.h"

#include "app/development/development.h"
#include "app/development/development_view.h"
#include "engine/ui/ui_text.h"
#include "foundation/dev_log.h"
#include "foundation/log_format.h"

namespace app {

using foundation::DevLog;

constexpr std::string_view EventsLoggerTag = "EventsLogger";

void EventsLogger::Initialize()
{
    EventsLogger& logger = State<EventsLogger>();
    logger.SwitchState(Development::Enabled());
    Development::OnEnableChanged().Add(&logger, &EventsLogger::SwitchState);
}

void EventsLogger::SwitchState(bool state)
{
    if (state) {
        DevLog::Log(EventsLoggerTag, "Added to analytics services");
        Statistic::AddService(this);
    } else {
        DevLog::Log(EventsLoggerTag, "Removed from analytics services");
        Statistic::RemoveService(this);
    }
}

void EventsLogger::SendEvent(std::string_view name, const Json& parameters)
{
    std::string text = foundation::FormatExtension::Color(std::string(name), foundation::LogColor::Yellow);
    if (parameters.IsObject()) {
        for (const JsonMember& parameter : parameters.Members())
            text += fmt::format("\t{} : {}\n", parameter.Key, parameter.Value.PlainText());
    }
    DevLog::Log(EventsLoggerTag, text);
}

/// Shows the latest analytics events on the screen. It collects them from its first frame on, with its view hidden.
class AnalyticsEventsView final : public DevelopmentStateChanger, public IAnalyticService, public IDevelopmentFeature {
public:
    void SwitchState(bool state) override
    {
        if (state)
            Invoke();
        else
            Dispose();
    }

    void Invoke() override
    {
        if (std::exchange(_invoked, true))
            return;
        Enable(true);
        Statistic::AddService(this);
    }

    void Dispose() override
    {
        if (!std::exchange(_invoked, false))
            return;
        Enable(false);
        Statistic::RemoveService(this);
        _text->SetText("");
    }

    void Enable(bool value) { _view->SetActive(value); }

    void SendEvent(std::string_view name, const Json& parameters) override
    {
        _log += fmt::format("<color=\"yellow\">{}</color>\n{}\n\n\n", name, parameters.Write());
        _log = foundation::StringExtensions::GetLast(_log, _maxCharactersToShow);
        _text->SetText(_log);
    }

private:
    void OnFirstFrame() override
    {
        Invoke();
        Enable(false);
    }

    void OnDestroy() override { Dispose(); }

    Node* _view = nullptr;
    UiText* _text = nullptr;
    int _maxCharactersToShow = 2000;
    std::string _log;
    bool _invoked = false;

    FIELDS(DevelopmentStateChanger, Required(_view), Required(_text), _maxCharactersToShow)
    METHODS(DevelopmentStateChanger, &AnalyticsEventsView::Enable)
};
REGISTER_TYPE(AnalyticsEventsView);

} // namespace app
