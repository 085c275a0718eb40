/*
 * Steps that finish within their own start: they start, stop or reset a timer, or send a
 * statistics event. A missing timer is skipped, and the step still completes.
 */
#include "scenario/steps/analytics_steps.h"

#include "app/analytics/statistic.h"

namespace scenario {

void ActivateGamePlayTimerScenario::OnStart()
{
    if (_data.Timer)
        _data.Timer->StartTimer();
    ReportDone();
}

// Stops the timer even if the step has completed, which it does as soon as the timer runs.
void ActivateGamePlayTimerScenario::OnTerminate()
{
    if (_data.Timer)
        _data.Timer->StopTimer();
}

void StopTimerScenario::OnStart()
{
    OnTerminate();
    if (_data.Timer && _data.ResetTimer)
        _data.Timer->ResetTimer();
    ReportDone();
}

void StopTimerScenario::OnTerminate()
{
    if (_data.Timer)
        _data.Timer->StopTimer();
}

void AnalyticalScenario::OnStart()
{
    if (_data.ParametersProvider) {
        const Json provided = _data.ParametersProvider();
        for (const JsonMember& parameter : provided.Members())
            _data.Data.Set(parameter.Key, parameter.Value);
    }
    app::Statistic::Send(_data.EventName, _data.Data);
    ReportDone();
}

} // namespace scenario
